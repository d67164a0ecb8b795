#pragma once
#include <memory>

#include "platform/DI/IInjectable.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardTargetRegistry.h"

namespace Marrowfen::Vantelle::Rewards {

// The landing point of every key that has no target of its own, while enabled.
class RewardWildcardTarget final : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    Platform::Engine::Ref<Platform::Engine::Transform> targetTransform; // none: the own transform

    void Inject(Platform::DI::ServiceResolver& resolver) override;
    void Construct(std::shared_ptr<IRewardTargetRegistry> registry);

    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Engine::Ref<Platform::Engine::Transform> Target() const;

    std::shared_ptr<IRewardTargetRegistry> registry_;
    Platform::Engine::Ref<Platform::Engine::Transform> registered_;
};

} // namespace Marrowfen::Vantelle::Rewards
