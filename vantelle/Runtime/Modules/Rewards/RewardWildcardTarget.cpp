#include "vantelle/Runtime/Modules/Rewards/RewardWildcardTarget.h"

#include "platform/DI/ServiceResolver.h"
#include "vantelle/Runtime/Modules/Rewards/RewardTargetRegistry.h"

namespace Marrowfen::Vantelle::Rewards {

void RewardWildcardTarget::Inject(Platform::DI::ServiceResolver& resolver) {
    Construct(resolver.TryResolve<IRewardTargetRegistry>());
}

void RewardWildcardTarget::Construct(std::shared_ptr<IRewardTargetRegistry> registry) {
    registry_ = std::move(registry);
    if (IsActiveAndEnabled())
        OnEnable();
}

void RewardWildcardTarget::OnEnable() {
    if (!registry_)
        return;
    registered_ = Target();
    registry_->Register(RewardTargetRegistry::WildcardResourceKey, registered_);
}

void RewardWildcardTarget::OnDisable() {
    if (!registry_)
        return;
    // The transform registered, in case the field changed meanwhile.
    registry_->Unregister(RewardTargetRegistry::WildcardResourceKey, registered_);
    registered_.Reset();
}

Platform::Engine::Ref<Platform::Engine::Transform> RewardWildcardTarget::Target() const {
    if (targetTransform)
        return targetTransform;
    return Platform::Engine::Ref<Platform::Engine::Transform>(GetTransform());
}

} // namespace Marrowfen::Vantelle::Rewards
