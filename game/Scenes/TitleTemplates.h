#pragma once
// The Title scene's templates: a level button, a page of twenty of them, and a page indicator.
#include "platform/Engine/Template.h"

namespace Marrowfen::Stickwright::Scenes::TitleTemplates {

inline constexpr float ButtonSize = 184;
inline constexpr float ButtonSpacing = 36;
inline constexpr int Columns = 4;
inline constexpr int Rows = 5;

Platform::Engine::Template LevelButton();
Platform::Engine::Template LevelsPage();
Platform::Engine::Template PageIndicator();

} // namespace Marrowfen::Stickwright::Scenes::TitleTemplates
