/*
 * Validates the popup template on construction, then registers it and a factory for the presenter.
 * The template is wrapped in its own type so that the factory can resolve it from the container by
 * that type. The presenter is exposed through its interface.
 */
#include "vantelle/Runtime/Modules/Rewards/RewardAmountPopupInstaller.h"

#include "platform/Core/Errors.h"
#include "platform/DI/ScopeBuilder.h"
#include "platform/DI/ServiceResolver.h"
#include "vantelle/Runtime/Core/IUIRoot.h"
#include "vantelle/Runtime/Modules/Rewards/RewardAmountPopupPrefab.h"
#include "vantelle/Runtime/Modules/Rewards/RewardAmountPopupPresenter.h"

namespace Marrowfen::Vantelle::Rewards {

using Platform::DI::ServiceResolver;

RewardAmountPopupInstaller::RewardAmountPopupInstaller(Platform::Engine::Template prefab)
    : prefab_(std::move(prefab)) {
    // Checked after the move into prefab_, so the member is tested and not the moved-from
    // parameter.
    if (prefab_.IsEmpty())
        throw Platform::ArgumentNullError("prefab");
}

void RewardAmountPopupInstaller::Install(Platform::DI::ScopeBuilder& builder) {
    builder.RegisterInstance(std::make_shared<RewardAmountPopupPrefab>(RewardAmountPopupPrefab{prefab_}));
    builder
        .Register<RewardAmountPopupPresenter>(Platform::DI::ServiceLifetime::Singleton,
                                              [](ServiceResolver& r) {
                                                  // Runs when the presenter is resolved, not during
                                                  // Install, so IUIRoot may be registered after this
                                                  // installer but must be available by then.
                                                  return std::make_shared<RewardAmountPopupPresenter>(
                                                      r.Resolve<ServiceResolver>(),
                                                      r.Resolve<Core::IUIRoot>(),
                                                      r.Resolve<RewardAmountPopupPrefab>()->prefab);
                                              })
        .As<IRewardAmountPopupPresenter>();
}

} // namespace Marrowfen::Vantelle::Rewards
