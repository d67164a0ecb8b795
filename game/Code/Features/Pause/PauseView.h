#pragma once
// The pause overlay: back to the level list, show the solution, or continue. A rewarded ad's
// reward while the board is open unlocks the current level's solution.
#include <memory>

#include "game/Code/Features/Pause/PauseViewModel.h"
#include "platform/DI/IInjectable.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/Signal.h"
#include "platform/UI/Button.h"

namespace Marrowfen::Stickwright::Features::Pause {

class PauseView : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    void Inject(Platform::DI::ServiceResolver& resolver) override;
    void Initialize(std::shared_ptr<PauseViewModel> viewModel);
    void OnDestroy() override;

    // Set in the scene.
    Platform::Engine::Ref<Platform::UI::Button> levelsButton;
    Platform::Engine::Ref<Platform::UI::Button> solutionButton;
    Platform::Engine::Ref<Platform::UI::Button> backButton;

private:
    std::shared_ptr<PauseViewModel> viewModel_;
    Platform::Engine::Signal<const std::string&>::Id rewardSubscription_ = 0;
};

} // namespace Marrowfen::Stickwright::Features::Pause
