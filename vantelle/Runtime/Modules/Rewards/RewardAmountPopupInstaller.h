#pragma once
// Registers the amount popup's template and its presenter (one shared instance).
#include "platform/DI/ServiceInstaller.h"
#include "platform/Engine/Template.h"

namespace Marrowfen::Vantelle::Rewards {

class RewardAmountPopupInstaller final : public Platform::DI::ServiceInstaller {
public:
    // Throws ArgumentNullError("prefab") for an empty template; its root carries a RewardAmountPopupView.
    explicit RewardAmountPopupInstaller(Platform::Engine::Template prefab);

    void Install(Platform::DI::ScopeBuilder& builder) override;

private:
    Platform::Engine::Template prefab_;
};

} // namespace Marrowfen::Vantelle::Rewards
