#pragma once
// Presents granted rewards as popups at the grant's origin: each scales in, holds, then rises and
// fades out. Successive entries start a fixed step apart and play in parallel.
#include <memory>
#include <vector>

#include "vantelle/Runtime/Modules/Rewards/IRewardPopupAnimator.h"

namespace Marrowfen::Vantelle::Integration {
class IViewPrefabRegistry;
}

namespace Marrowfen::Vantelle::Rewards {

class IRewardOverlaySpawner;
class IRewardPopupConfig;

class RewardPopupAnimator final : public IRewardPopupAnimator {
public:
    RewardPopupAnimator(std::shared_ptr<Integration::IViewPrefabRegistry> prefabRegistry,
                        std::shared_ptr<IRewardOverlaySpawner> overlaySpawner,
                        std::shared_ptr<IRewardPopupConfig> config);

    Platform::Async::FrameTask<> PlayAsync(const RewardEntry& reward, Platform::Engine::Vector3 origin,
                                           Platform::Async::StopToken token = {}) override;
    Platform::Async::FrameTask<> PlayAsync(std::vector<RewardEntry> rewards, Platform::Engine::Vector3 origin,
                                           Platform::Async::StopToken token = {}) override;

    // A timed entry is shown even with no amount.
    static bool CanPresent(const RewardEntry& entry);

    struct Collaborators {
        std::shared_ptr<Integration::IViewPrefabRegistry> prefabRegistry;
        std::shared_ptr<IRewardOverlaySpawner> overlaySpawner;
        std::shared_ptr<IRewardPopupConfig> config;
    };

private:
    std::shared_ptr<const Collaborators> parts_;
};

} // namespace Marrowfen::Vantelle::Rewards
