#pragma once
// Presents granted rewards as projectiles that rise from the origin and fly to the key's landing
// point; each landing is reported to the arrival sink, which releases the key's oldest delivery.
#include <memory>
#include <vector>

#include "vantelle/Runtime/Modules/Rewards/IRewardEmitter.h"

namespace Marrowfen::Vantelle::Integration {
class IViewPrefabRegistry;
}

namespace Marrowfen::Vantelle::Rewards {

class IRewardOverlaySpawner;
class IRewardTargetLocator;
class IRewardEmitterConfig;
class IRewardProjectileArrivalSink;

class RewardEmitter final : public IRewardEmitter {
public:
    RewardEmitter(std::shared_ptr<Integration::IViewPrefabRegistry> prefabRegistry,
                  std::shared_ptr<IRewardOverlaySpawner> overlaySpawner,
                  std::shared_ptr<IRewardTargetLocator> targetLocator, std::shared_ptr<IRewardEmitterConfig> config,
                  std::shared_ptr<IRewardProjectileArrivalSink> arrivalSink);

    Platform::Async::FrameTask<> EmitAsync(const RewardEntry& reward, Platform::Engine::Vector3 from,
                                           Platform::Async::StopToken token = {}) override;
    Platform::Async::FrameTask<> EmitAsync(std::vector<RewardEntry> rewards, Platform::Engine::Vector3 from,
                                           Platform::Async::StopToken token = {}) override;

    struct Collaborators {
        std::shared_ptr<Integration::IViewPrefabRegistry> prefabRegistry;
        std::shared_ptr<IRewardOverlaySpawner> overlaySpawner;
        std::shared_ptr<IRewardTargetLocator> targetLocator;
        std::shared_ptr<IRewardEmitterConfig> config;
        std::shared_ptr<IRewardProjectileArrivalSink> arrivalSink;
    };

private:
    // The emission holds its collaborators, so it may outlive the emitter.
    std::shared_ptr<const Collaborators> parts_;
};

} // namespace Marrowfen::Vantelle::Rewards
