#pragma once
// The scope of the scene "Title": the three screens' view models and views, and its entry point.
#include "game/Code/Features/Levels/LevelsView.h"
#include "game/Code/Features/SelectMode/SelectModeView.h"
#include "game/Code/Features/Title/TitleView.h"
#include "platform/DI/ContainerScope.h"
#include "platform/Engine/Ref.h"

namespace Marrowfen::Stickwright::Core {

class TitleLifetimeScope : public Platform::DI::ContainerScope {
public:
    // Set with the scene.
    Platform::Engine::Ref<Features::Levels::LevelsView> levelsView;
    Platform::Engine::Ref<Features::SelectMode::SelectModeView> selectModeView;
    Platform::Engine::Ref<Features::Title::TitleView> titleView;

protected:
    void Configure(Platform::DI::ScopeBuilder& builder) override;
};

} // namespace Marrowfen::Stickwright::Core
