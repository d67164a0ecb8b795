/*
 * Declares a flow that holds shared collaborators and a static filter for its input. Both
 * GrantAsync overloads lead to the same path, the single-entry one by wrapping its reward in a
 * list. The returned task ends after the presentation does, or at once when there is nothing valid
 * to grant.
 */
#pragma once
// The one way the framework grants resources: reserve delivery per key (projectile mode), commit
// through the host's commands, present, and release every reservation however the grant ends.
#include <memory>
#include <vector>

#include "vantelle/Runtime/Modules/Rewards/IRewardGrantFlow.h"

namespace Marrowfen::Vantelle::Integration {
class IResourceCommands;
}

namespace Marrowfen::Vantelle::Rewards {

class IRewardEmitter;
class IRewardPopupAnimator;
class IRewardDeliveryDeferral;

class RewardGrantFlow final : public IRewardGrantFlow {
public:
    // A null argument throws ArgumentNullError.
    RewardGrantFlow(std::shared_ptr<Integration::IResourceCommands> resources,
                    std::shared_ptr<IRewardEmitter> projectilePresenter,
                    std::shared_ptr<IRewardPopupAnimator> popupPresenter,
                    std::shared_ptr<IRewardDeliveryDeferral> deliveryDeferral);

    Platform::Async::FrameTask<> GrantAsync(const RewardEntry& reward, Platform::Engine::Vector3 origin,
                                            RewardPresentationMode mode = RewardPresentationMode::Projectiles,
                                            Platform::Async::StopToken token = {}) override;
    // The amounts are added even in mode None; the mode decides only about reservations and
    // presentation.
    Platform::Async::FrameTask<> GrantAsync(std::vector<RewardEntry> rewards, Platform::Engine::Vector3 origin,
                                            RewardPresentationMode mode = RewardPresentationMode::Projectiles,
                                            Platform::Async::StopToken token = {}) override;

    // Static, so callers can find out which entries a grant would use without starting one.
    static std::vector<RewardEntry> CollectValidRewards(const std::vector<RewardEntry>& rewards);

    struct Collaborators {
        std::shared_ptr<Integration::IResourceCommands> resources;
        std::shared_ptr<IRewardEmitter> projectilePresenter;
        std::shared_ptr<IRewardPopupAnimator> popupPresenter;
        std::shared_ptr<IRewardDeliveryDeferral> deliveryDeferral;
    };

private:
    // Const and shared: a running grant holds its own reference, so it may outlive this object.
    std::shared_ptr<const Collaborators> parts_;
};

} // namespace Marrowfen::Vantelle::Rewards
