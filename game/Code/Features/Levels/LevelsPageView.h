#pragma once
// One page of the level list, made and reused by the page slider. It injects itself through the
// Title scope, since the slider, not the container, instantiates it.
#include <map>
#include <memory>

#include "game/Code/Features/Levels/LevelButtonView.h"
#include "game/Code/Features/Levels/LevelsPageViewModel.h"
#include "platform/DI/IInjectable.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Template.h"
#include "vantelle/Runtime/Modules/HorizontalPageSlider/ICustomizablePage.h"

namespace Marrowfen::Stickwright::Features::Levels {

class LevelsPageView : public Platform::Engine::Component,
                       public Platform::DI::IInjectable,
                       public Vantelle::HorizontalPageSlider::ICustomizablePage {
public:
    static constexpr int ButtonsPerPage = 20;

    Platform::Engine::Template levelButtonPrefab;
    Platform::Engine::Ref<Platform::Engine::SceneObject> buttonsRoot;
    std::map<int, Platform::Engine::Ref<LevelButtonView>> levelButtons;

    void Awake() override;
    void Inject(Platform::DI::ServiceResolver& resolver) override;
    void Customize(int pageIndex) override;

private:
    void CreateButtons(int pageIndex);

    std::shared_ptr<LevelsPageViewModel> levelsPageViewModel_;
};

} // namespace Marrowfen::Stickwright::Features::Levels
