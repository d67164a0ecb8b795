#pragma once
#include <memory>

#include "platform/Engine/Template.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardAmountPopupPresenter.h"

namespace Platform::DI {
class ServiceResolver;
}
namespace Marrowfen::Vantelle::Core {
class IUIRoot;
}

namespace Marrowfen::Vantelle::Rewards {

// Places an amount popup on the overlay layer (else the projectiles layer) and plays it.
class RewardAmountPopupPresenter final : public IRewardAmountPopupPresenter {
public:
    // The template is required: an empty one fails like a missing one.
    RewardAmountPopupPresenter(std::shared_ptr<Platform::DI::ServiceResolver> resolver,
                               std::shared_ptr<Core::IUIRoot> uiRoot, Platform::Engine::Template prefab);

    // A failed play destroys the half-made popup before the failure goes on.
    void Show(int baseAmount, int multiplier, Platform::Engine::Vector3 worldPosition) override;

private:
    std::weak_ptr<Platform::DI::ServiceResolver> resolver_; // the container owns this presenter
    std::shared_ptr<Core::IUIRoot> uiRoot_;
    Platform::Engine::Template prefab_;
};

} // namespace Marrowfen::Vantelle::Rewards
