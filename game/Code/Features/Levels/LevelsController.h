#pragma once
// Holds the Title scene's three screen views together; the screens run on their own.
#include "game/Code/Features/Levels/LevelsView.h"
#include "game/Code/Features/SelectMode/SelectModeView.h"
#include "game/Code/Features/Title/TitleView.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"

namespace Marrowfen::Stickwright::Features::Levels {

class LevelsController : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Title::TitleView> titleView;
    Platform::Engine::Ref<SelectMode::SelectModeView> selectModeView;
    Platform::Engine::Ref<LevelsView> levelsView;
};

} // namespace Marrowfen::Stickwright::Features::Levels
