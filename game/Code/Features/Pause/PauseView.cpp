/*
 * Links the pause overlay to its view model: IsVisible drives the object, the buttons call the
 * model's actions, and an ad reward unlocks the solution. The button and reward handlers hold the
 * model weakly, so one that outlives it does nothing. The reward event belongs to the ads node and
 * not to this view, hence OnDestroy unsubscribes by hand.
 */
#include "game/Code/Features/Pause/PauseView.h"

#include "foundation/ads/AdsNode.h"
#include "platform/Core/Log.h"
#include "platform/DI/ServiceResolver.h"

namespace Marrowfen::Stickwright::Features::Pause {

void PauseView::Inject(Platform::DI::ServiceResolver& resolver) {
    Initialize(resolver.Resolve<PauseViewModel>());
}

void PauseView::Initialize(std::shared_ptr<PauseViewModel> viewModel) {
    Platform::Log::Info("PauseView Initialize");
    viewModel_ = std::move(viewModel);
    // The handler can test this reference before using the object, which a captured this would not
    // allow.
    Platform::Engine::Ref<Platform::Engine::SceneObject> self(&Object());
    viewModel_->IsVisible
        .Subscribe([self](const bool& visible) {
            if (self)
                self->SetActive(visible);
        })
        .AddTo(*this);
    std::weak_ptr<PauseViewModel> model = viewModel_;
    // Makes a click handler from a member function pointer; the locked pointer keeps the model
    // alive until the action returns.
    auto on = [model](void (PauseViewModel::*action)()) {
        return [model, action] {
            if (auto m = model.lock())
                ((*m).*action)();
        };
    };
    if (levelsButton)
        levelsButton->onClick.Subscribe(on(&PauseViewModel::OpenLevels));
    if (solutionButton)
        solutionButton->onClick.Subscribe(on(&PauseViewModel::OpenSolution));
    if (backButton)
        backButton->onClick.Subscribe(on(&PauseViewModel::Close));
    // An id of 0 means not subscribed, so a repeated Initialize adds no second reward handler.
    if (rewardSubscription_ == 0)
        rewardSubscription_ = ::Ads::AdsNode::AdRewardEvent().Subscribe([model](const std::string&) {
            if (auto m = model.lock())
                m->UnlockSolution();
        });
}

void PauseView::OnDestroy() {
    if (rewardSubscription_ != 0)
        ::Ads::AdsNode::AdRewardEvent().Unsubscribe(rewardSubscription_);
    rewardSubscription_ = 0;
}

} // namespace Marrowfen::Stickwright::Features::Pause
