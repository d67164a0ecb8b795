#pragma once
#include <memory>
#include <string>

#include "platform/DI/IInjectable.h"
#include "platform/Engine/Component.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardTargetRegistry.h"

namespace Marrowfen::Vantelle::Rewards {

// Registers its own transform as the landing point of a key's projectiles while enabled.
class RewardTarget final : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    std::string resourceKey;

    void Inject(Platform::DI::ServiceResolver& resolver) override;
    void Construct(std::shared_ptr<IRewardTargetRegistry> registry);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<IRewardTargetRegistry> registry_;
};

} // namespace Marrowfen::Vantelle::Rewards
