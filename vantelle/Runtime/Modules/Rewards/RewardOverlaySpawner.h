#pragma once
#include <memory>

#include "vantelle/Runtime/Modules/Rewards/IRewardOverlaySpawner.h"

namespace Platform::DI {
class ServiceResolver;
}
namespace Marrowfen::Vantelle::Core {
class IUIRoot;
}

namespace Marrowfen::Vantelle::Rewards {

class RewardOverlaySpawner final : public IRewardOverlaySpawner {
public:
    RewardOverlaySpawner(std::shared_ptr<Platform::DI::ServiceResolver> resolver, std::shared_ptr<Core::IUIRoot> uiRoot);

    Platform::Engine::SceneObject* SpawnOnOverlay(const Platform::Engine::Template& prefab,
                                                 Platform::Engine::Vector3 fromWorldPosition) override;

private:
    std::weak_ptr<Platform::DI::ServiceResolver> resolver_; // the container owns this spawner
    std::shared_ptr<Core::IUIRoot> uiRoot_;
};

} // namespace Marrowfen::Vantelle::Rewards
