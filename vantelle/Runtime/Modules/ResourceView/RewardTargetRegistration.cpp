/*
 * Keeps at most one registration in the target registry, matching the current key, transform and
 * state. Refresh, OnEnable and changes of availability all lead to Apply, which removes the old
 * registration and adds a new one if the conditions hold. Configure only stores its inputs; they
 * take effect at the next Apply.
 */
#include "vantelle/Runtime/Modules/ResourceView/RewardTargetRegistration.h"

#include "vantelle/Runtime/Modules/Rewards/IRewardTargetRegistry.h"
#include "vantelle/Runtime/Modules/Rewards/RewardKeys.h"

namespace Marrowfen::Vantelle::ResourceView {

void RewardTargetRegistration::Configure(std::shared_ptr<Rewards::IRewardTargetRegistry> registry,
                                         bool registerAsTarget,
                                         Platform::Engine::Ref<Platform::Engine::Transform> targetTransform) {
    // Must run before the registry is replaced, because removal goes through the registry that
    // holds the entry.
    if (registry != registry_)
        UnregisterCurrent();
    registry_ = std::move(registry);
    registerAsProjectileTarget = registerAsTarget;
    projectileTargetTransform = std::move(targetTransform);
}

void RewardTargetRegistration::Refresh(std::string resourceKey) {
    resourceKey_ = std::move(resourceKey);
    Apply();
}

void RewardTargetRegistration::SetAvailable(bool available) {
    if (available == isAvailable_)
        return;
    isAvailable_ = available;
    Apply();
}

void RewardTargetRegistration::OnEnable() {
    Apply();
}

void RewardTargetRegistration::OnDisable() {
    UnregisterCurrent();
}

void RewardTargetRegistration::OnDestroy() {
    UnregisterCurrent();
}

void RewardTargetRegistration::Apply() {
    if (!registry_)
        return;
    // Comes before the checks, so that a view that no longer qualifies, or whose key has changed,
    // loses its old entry.
    UnregisterCurrent();
    if (!isAvailable_ || !registerAsProjectileTarget || !IsActiveAndEnabled())
        return;
    auto key = Rewards::NormalizeKey(resourceKey_);
    // A key that normalizes to nothing leaves the view unregistered.
    if (!key)
        return;
    Platform::Engine::Ref<Platform::Engine::Transform> target =
        projectileTargetTransform ? projectileTargetTransform : Platform::Engine::Ref<Platform::Engine::Transform>(GetTransform());
    registry_->Register(*key, target, false);
    // The exact key and transform are remembered, since removal must match them even after the
    // fields have changed.
    registeredKey_ = *key;
    registeredTransform_ = target;
}

void RewardTargetRegistration::UnregisterCurrent() {
    // A destroyed transform is left to the registry's pruning.
    if (registry_ && registeredTransform_)
        registry_->Unregister(registeredKey_, registeredTransform_);
    registeredKey_.clear();
    registeredTransform_.Reset();
}

} // namespace Marrowfen::Vantelle::ResourceView
