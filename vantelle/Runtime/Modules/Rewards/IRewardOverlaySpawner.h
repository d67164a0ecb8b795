#pragma once
#include "platform/Engine/Math.h"
#include "platform/Engine/Template.h"

namespace Marrowfen::Vantelle::Rewards {

class IRewardOverlaySpawner {
public:
    virtual ~IRewardOverlaySpawner() = default;
    // The copy placed at the world position on the projectiles layer, or null.
    virtual Platform::Engine::SceneObject* SpawnOnOverlay(const Platform::Engine::Template& prefab,
                                                         Platform::Engine::Vector3 fromWorldPosition) = 0;
};

} // namespace Marrowfen::Vantelle::Rewards
