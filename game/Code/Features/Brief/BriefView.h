#pragma once
// The brief overlay: shown while its view model is visible; a tap anywhere closes it.
#include <memory>

#include "game/Code/Features/Brief/BriefViewModel.h"
#include "platform/DI/IInjectable.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/UI/Button.h"
#include "platform/UI/Text.h"

namespace Marrowfen::Stickwright::Features::Brief {

class BriefView : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    void Inject(Platform::DI::ServiceResolver& resolver) override;
    void Initialize(std::shared_ptr<BriefViewModel> viewModel);

    // Set in the scene.
    Platform::Engine::Ref<Platform::UI::Button> bgButton;
    Platform::Engine::Ref<Platform::UI::Text> messageText;

private:
    std::shared_ptr<BriefViewModel> viewModel_;
};

} // namespace Marrowfen::Stickwright::Features::Brief
