#pragma once
// The title screen's view: shows its object while the screen is visible; play and back.
#include <memory>

#include "game/Code/Features/Title/TitleViewModel.h"
#include "platform/DI/IInjectable.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/UI/Button.h"

namespace Marrowfen::Stickwright::Features::Title {

class TitleView : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    Platform::Engine::Ref<Platform::UI::Button> playButton;

    void Inject(Platform::DI::ServiceResolver& resolver) override;
    void Initialize(std::shared_ptr<TitleViewModel> viewModel);

    void Update() override;

private:
    std::shared_ptr<TitleViewModel> viewModel_;
};

} // namespace Marrowfen::Stickwright::Features::Title
