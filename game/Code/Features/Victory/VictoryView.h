#pragma once
// The victory overlay: shown on a win; a tap anywhere moves on to the next level.
#include <memory>

#include "game/Code/Features/Victory/VictoryViewModel.h"
#include "platform/DI/IInjectable.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/UI/Button.h"

namespace Marrowfen::Stickwright::Features::Victory {

class VictoryView : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    void Inject(Platform::DI::ServiceResolver& resolver) override;
    void Initialize(std::shared_ptr<VictoryViewModel> viewModel);

    // Set in the scene.
    Platform::Engine::Ref<Platform::UI::Button> bgButton;

private:
    std::shared_ptr<VictoryViewModel> viewModel_;
};

} // namespace Marrowfen::Stickwright::Features::Victory
