/*
 * Declares the component that turns button clicks into a mode choice on its view model, with a tap
 * guard in between.
 */
#pragma once
// The mode screen's view: a button per mode, and back.
#include <memory>

#include "game/Code/Features/SelectMode/SelectModeViewModel.h"
#include "game/Code/Features/Title/ScreenTapGuard.h"
#include "platform/DI/IInjectable.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/UI/Button.h"

namespace Marrowfen::Stickwright::Features::SelectMode {

class SelectModeView : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    // Either button may be left unset; Initialize then skips its handler.
    Platform::Engine::Ref<Platform::UI::Button> shapesButton;
    Platform::Engine::Ref<Platform::UI::Button> numbersButton;

    void Inject(Platform::DI::ServiceResolver& resolver) override;
    // Needs a non-null model. Each call adds click handlers, so it is meant to run once per view.
    void Initialize(std::shared_ptr<SelectModeViewModel> viewModel);

    void Update() override;

private:
    void Select(Core::ModeSelectorType mode);

    std::shared_ptr<SelectModeViewModel> viewModel_;
    Title::ScreenTapGuard guard_;
};

} // namespace Marrowfen::Stickwright::Features::SelectMode
