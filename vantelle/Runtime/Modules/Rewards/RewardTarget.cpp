#include "vantelle/Runtime/Modules/Rewards/RewardTarget.h"

#include "platform/DI/ServiceResolver.h"

namespace Marrowfen::Vantelle::Rewards {

void RewardTarget::Inject(Platform::DI::ServiceResolver& resolver) {
    Construct(resolver.TryResolve<IRewardTargetRegistry>());
}

void RewardTarget::Construct(std::shared_ptr<IRewardTargetRegistry> registry) {
    registry_ = std::move(registry);
    if (registry_ && IsActiveAndEnabled())
        registry_->Register(resourceKey, GetTransform());
}

void RewardTarget::OnEnable() {
    if (registry_)
        registry_->Register(resourceKey, GetTransform());
}

void RewardTarget::OnDisable() {
    if (registry_)
        registry_->Unregister(resourceKey, GetTransform());
}

} // namespace Marrowfen::Vantelle::Rewards
