/*
 * Fills the root container: it settles the configuration, registers the services as singletons,
 * names the entry point and publishes the finished resolver. The configuration comes first because
 * the developer check and the instance registration both use it. The factories look up their
 * dependencies only when they run, so some name types registered further down, such as
 * GameDataModel. Once the container is built, the resolver goes to ServiceLocator, where
 * NavigationService fetches it.
 */
#include "game/Code/Core/GameLifetimeScope.h"

#include "game/Code/Core/AchievementsService.h"
#include "game/Code/Core/Ads/AdsGateway.h"
#include "game/Code/Core/Ads/AdsPolicyService.h"
#include "game/Code/Core/Firebase/AnalyticsService.h"
#include "game/Code/Core/GameDataModel.h"
#include "game/Code/Core/GameEntryPoint.h"
#include "game/Code/Core/Navigation/NavigationService.h"
#include "game/Code/Core/Navigation/SceneLoaderService.h"
#include "game/Code/Core/PlatformService.h"
#include "game/Code/Utils/ServiceLocator.h"
#include "platform/Core/Log.h"
#include "platform/DI/ScopeBuilder.h"

namespace Marrowfen::Stickwright::Core {

using Platform::DI::ServiceLifetime;
using Platform::DI::ServiceResolver;

void GameLifetimeScope::Configure(Platform::DI::ScopeBuilder& builder) {
    Platform::Log::Info("GameLifetimeScope.Configure called");
    if (!stickwrightConfig)
        stickwrightConfig = StickwrightConfig::LoadResource();
    // From here on stickwrightConfig is non-null, which the weak pointer and RegisterInstance
    // below count on.
    if (!stickwrightConfig) {
        stickwrightConfig = std::make_shared<StickwrightConfig>();
        Platform::Log::Warning("[GameLifetimeScope] StickwrightConfig is missing. Using runtime defaults.");
    }

    builder.Register<Navigation::SceneLoaderService>(ServiceLifetime::Singleton)
        .As<Navigation::ISceneLoaderService>();
    // The constructor throws on a null loader, so it depends on the loader being registered under
    // ISceneLoaderService, as done just above.
    builder
        .Register<Navigation::NavigationService>(ServiceLifetime::Singleton,
                                                 [](ServiceResolver& r) {
                                                     return std::make_shared<Navigation::NavigationService>(
                                                         r.Resolve<Navigation::ISceneLoaderService>());
                                                 })
        .As<Navigation::INavigationService>();
    builder.Register<Firebase::AnalyticsService>(ServiceLifetime::Singleton, [](ServiceResolver& r) {
        return std::make_shared<Firebase::AnalyticsService>(r.Resolve<GameDataModel>());
    });
    // The platform service is requested by its interface, matching the As<IPlatformService> on its
    // registration below.
    builder.Register<AchievementsService>(ServiceLifetime::Singleton, [](ServiceResolver& r) {
        return std::make_shared<AchievementsService>(r.Resolve<GameDataModel>(),
                                                     r.Resolve<IPlatformService>());
    });
    // The service outlives no scope of ours, but holds the configuration weakly all the same: the
    // check reads the list as it stands when the account signs in.
    std::weak_ptr<StickwrightConfig> config = stickwrightConfig;
    builder
        .Register<PlatformService>(ServiceLifetime::Singleton,
                                   [config](ServiceResolver&) {
                                       return std::make_shared<PlatformService>(
                                           [config](const std::string& id) {
                                               // The lock keeps the configuration alive for the
                                               // length of one check; if it is already gone, the
                                               // answer is false and the account gets no developer
                                               // rights.
                                               auto c = config.lock();
                                               return c && c->DevUsers.IsDevUser(id);
                                           });
                                   })
        .As<IPlatformService>();
    builder.Register<Ads::AdsGateway>(ServiceLifetime::Singleton);
    builder.Register<Ads::AdsPolicyService>(ServiceLifetime::Singleton, [](ServiceResolver& r) {
        return std::make_shared<Ads::AdsPolicyService>(r.Resolve<Ads::AdsGateway>());
    });
    builder.Register<GameDataModel>(ServiceLifetime::Singleton);
    builder.RegisterInstance(stickwrightConfig);
    builder.RegisterEntryPoint<GameEntryPoint>();
    // View transitions in NavigationService throw until a resolver is registered, so they work
    // only after this callback has run. shared_from_this needs the resolver to be owned by a
    // shared_ptr already.
    builder.RegisterBuildCallback([](ServiceResolver& resolver) {
        Utils::ServiceLocator::Register<ServiceResolver>(resolver.shared_from_this());
    });
}

} // namespace Marrowfen::Stickwright::Core
