/*
 * Combines registering targets with both lookups, so code that only reads can depend on a locator
 * base alone. Several targets may share a key, which is why Unregister needs the target too: the
 * key alone would not say which registration to remove.
 */
#pragma once
#include <string_view>

#include "platform/Engine/Ref.h"
#include "platform/Engine/Transform.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardTargetLocator.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardTargetPresentationLocator.h"

namespace Marrowfen::Vantelle::Rewards {

// Landing points of reward projectiles per key; the newest live registration answers.
class IRewardTargetRegistry : public IRewardTargetLocator, public IRewardTargetPresentationLocator {
public:
    virtual void Register(std::string_view resourceKey, Platform::Engine::Ref<Platform::Engine::Transform> target,
                          bool emitNearby = false) = 0;
    virtual void Unregister(std::string_view resourceKey,
                            Platform::Engine::Ref<Platform::Engine::Transform> target) = 0;
};

} // namespace Marrowfen::Vantelle::Rewards
