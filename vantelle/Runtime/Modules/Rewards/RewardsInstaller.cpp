#include "vantelle/Runtime/Modules/Rewards/RewardsInstaller.h"

#include "platform/DI/ScopeBuilder.h"
#include "platform/DI/ServiceResolver.h"
#include "vantelle/Runtime/Config/VantelleConfig.h"
#include "vantelle/Runtime/Core/IUIRoot.h"
#include "vantelle/Runtime/Integration/IResourceCommands.h"
#include "vantelle/Runtime/Integration/IViewPrefabRegistry.h"
#include "vantelle/Runtime/Modules/Rewards/DefaultRewardEmitterConfig.h"
#include "vantelle/Runtime/Modules/Rewards/DefaultRewardPopupConfig.h"
#include "vantelle/Runtime/Modules/Rewards/RewardDeliveryCoordinator.h"
#include "vantelle/Runtime/Modules/Rewards/RewardEmitter.h"
#include "vantelle/Runtime/Modules/Rewards/RewardGrantFlow.h"
#include "vantelle/Runtime/Modules/Rewards/RewardOverlaySpawner.h"
#include "vantelle/Runtime/Modules/Rewards/RewardPopupAnimator.h"
#include "vantelle/Runtime/Modules/Rewards/RewardTargetRegistry.h"

namespace Marrowfen::Vantelle::Rewards {

using Platform::DI::ServiceLifetime;
using Platform::DI::ServiceResolver;

RewardsInstaller::RewardsInstaller(std::shared_ptr<Config::VantelleConfig> config,
                                   std::shared_ptr<IRewardEmitterConfig> emitterConfig,
                                   std::shared_ptr<IRewardPopupConfig> popupConfig,
                                   bool registerTargetRegistry, bool registerGrantFlow)
    : config_(std::move(config)), emitterConfig_(std::move(emitterConfig)),
      popupConfig_(std::move(popupConfig)), registerTargetRegistry_(registerTargetRegistry),
      registerGrantFlow_(registerGrantFlow) {}

void RewardsInstaller::Install(Platform::DI::ScopeBuilder& builder) {
    if (config_)
        builder.RegisterInstance(config_);
    if (registerTargetRegistry_)
        builder.Register<RewardTargetRegistry>(ServiceLifetime::Singleton)
            .As<IRewardTargetRegistry, IRewardTargetLocator>();
    builder.Register<RewardDeliveryCoordinator>(ServiceLifetime::Singleton)
        .As<IRewardDeliveryDeferral, IRewardProjectileArrivalSink, IRewardProjectileArrivalEvents>();
    builder
        .Register<RewardOverlaySpawner>(ServiceLifetime::Singleton,
                                        [](ServiceResolver& r) {
                                            return std::make_shared<RewardOverlaySpawner>(
                                                r.Resolve<ServiceResolver>(), r.Resolve<Core::IUIRoot>());
                                        })
        .As<IRewardOverlaySpawner>();

    std::shared_ptr<IRewardEmitterConfig> emitterConfig = emitterConfig_;
    if (!emitterConfig && config_)
        emitterConfig = config_->DefaultProjectileConfig();
    if (!emitterConfig)
        emitterConfig = std::make_shared<DefaultRewardEmitterConfig>();
    builder.RegisterInstance(emitterConfig).As<IRewardEmitterConfig>();
    builder
        .Register<RewardEmitter>(ServiceLifetime::Singleton,
                                 [](ServiceResolver& r) {
                                     return std::make_shared<RewardEmitter>(
                                         r.Resolve<Integration::IViewPrefabRegistry>(),
                                         r.Resolve<IRewardOverlaySpawner>(),
                                         r.Resolve<IRewardTargetLocator>(), r.Resolve<IRewardEmitterConfig>(),
                                         r.Resolve<IRewardProjectileArrivalSink>());
                                 })
        .As<IRewardEmitter>();

    std::shared_ptr<IRewardPopupConfig> popupConfig = popupConfig_;
    if (!popupConfig && config_)
        popupConfig = config_->DefaultClaimConfig();
    if (!popupConfig)
        popupConfig = std::make_shared<DefaultRewardPopupConfig>();
    builder.RegisterInstance(popupConfig).As<IRewardPopupConfig>();
    builder
        .Register<RewardPopupAnimator>(ServiceLifetime::Singleton,
                                       [](ServiceResolver& r) {
                                           return std::make_shared<RewardPopupAnimator>(
                                               r.Resolve<Integration::IViewPrefabRegistry>(),
                                               r.Resolve<IRewardOverlaySpawner>(),
                                               r.Resolve<IRewardPopupConfig>());
                                       })
        .As<IRewardPopupAnimator>();

    if (!registerGrantFlow_)
        return;
    builder
        .Register<RewardGrantFlow>(ServiceLifetime::Singleton,
                                   [](ServiceResolver& r) {
                                       return std::make_shared<RewardGrantFlow>(
                                           r.Resolve<Integration::IResourceCommands>(),
                                           r.Resolve<IRewardEmitter>(), r.Resolve<IRewardPopupAnimator>(),
                                           r.Resolve<IRewardDeliveryDeferral>());
                                   })
        .As<IRewardGrantFlow>();
}

} // namespace Marrowfen::Vantelle::Rewards
