/*
 * Tracks whether a view may receive reward projectiles and mirrors that into a registry shared
 * with other code. Configure supplies the registry, then Refresh supplies the resource key and
 * registers.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"

namespace Marrowfen::Vantelle::Rewards {
class IRewardTargetRegistry;
}

namespace Marrowfen::Vantelle::ResourceView {

// Registers the view as the landing point of its key's projectiles while enabled and available.
class RewardTargetRegistration final : public Platform::Engine::Component {
public:
    bool registerAsProjectileTarget = false;
    // When unset, this object's own transform is the target.
    Platform::Engine::Ref<Platform::Engine::Transform> projectileTargetTransform;

    void Configure(std::shared_ptr<Rewards::IRewardTargetRegistry> registry, bool registerAsTarget,
                   Platform::Engine::Ref<Platform::Engine::Transform> targetTransform);
    void Refresh(std::string resourceKey);
    // Repeating the current value does nothing.
    void SetAvailable(bool available);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Apply();
    void UnregisterCurrent();

    std::shared_ptr<Rewards::IRewardTargetRegistry> registry_;
    std::string resourceKey_;
    // The normalized form under which the view is registered, which may differ from the raw key
    // above.
    std::string registeredKey_;
    Platform::Engine::Ref<Platform::Engine::Transform> registeredTransform_;
    bool isAvailable_ = true;
};

} // namespace Marrowfen::Vantelle::ResourceView
