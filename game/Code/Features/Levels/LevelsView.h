#pragma once
// The level list's view: the page slider with its buttons, and back.
#include <memory>

#include "game/Code/Features/Levels/LevelsViewModel.h"
#include "game/Code/Features/Title/ScreenTapGuard.h"
#include "platform/DI/IInjectable.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/Template.h"
#include "platform/UI/Button.h"
#include "vantelle/Runtime/Modules/HorizontalPageSlider/HorizontalPageSlider.h"

namespace Marrowfen::Stickwright::Features::Levels {

class LevelsView : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    Platform::Engine::Ref<Vantelle::HorizontalPageSlider::HorizontalPageSlider> horizontalPageSlider;
    Platform::Engine::Template pagePrefab; // the slider holds the template it uses
    Platform::Engine::Ref<Platform::UI::Button> prevButton;
    Platform::Engine::Ref<Platform::UI::Button> nextButton;
    Platform::Engine::Ref<Platform::UI::Button> backButton;
    int levelsPerPage = 20;

    void Inject(Platform::DI::ServiceResolver& resolver) override;
    void Initialize(std::shared_ptr<LevelsViewModel> viewModel);

    void Update() override;

    // False for a moment after the list appears (a double tap's second tap is no level's).
    bool AcceptsTaps() const { return guard_.AcceptsTaps(); }

private:
    void SetUpPages(int levels);

    std::shared_ptr<LevelsViewModel> viewModel_;
    Title::ScreenTapGuard guard_;
};

} // namespace Marrowfen::Stickwright::Features::Levels
