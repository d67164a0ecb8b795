/*
 * Declares an entry point that is filled through Inject and Construct and then run through Start.
 */
#pragma once
// Starts the run's services once the root scope is built: frame rate, screen, sign-in, the debug
// console for developers, achievements and ads.
#include <memory>

#include "game/Code/Core/AchievementsService.h"
#include "game/Code/Core/Ads/AdsPolicyService.h"
#include "game/Code/Core/Firebase/AnalyticsService.h"
#include "game/Code/Core/GameDataModel.h"
#include "game/Code/Core/IPlatformService.h"
#include "platform/DI/IInjectable.h"
#include "platform/DI/IStartupEntry.h"
#include "platform/Reactive/Subscription.h"

namespace Marrowfen::Stickwright::Core {

class GameEntryPoint : public Platform::DI::IStartupEntry, public Platform::DI::IInjectable {
public:
    void Inject(Platform::DI::ServiceResolver& resolver) override;
    // Takes the services directly, so the object can also be set up without a resolver; Start
    // needs the platform, achievements and ads services to be non-null.
    void Construct(std::shared_ptr<GameDataModel> gameDataModel,
                   std::shared_ptr<Ads::AdsPolicyService> adsPolicyService,
                   std::shared_ptr<Firebase::AnalyticsService> analyticsService,
                   std::shared_ptr<AchievementsService> achievementsService,
                   std::shared_ptr<IPlatformService> platformService);

    void Start() override;

private:
    void HandlePlatformAuthenticated();
    void TryInitializeDebugConsole();

    std::shared_ptr<GameDataModel> gameDataModel_;
    std::shared_ptr<Ads::AdsPolicyService> adsPolicyService_;
    std::shared_ptr<Firebase::AnalyticsService> analyticsService_;
    std::shared_ptr<AchievementsService> achievementsService_;
    std::shared_ptr<IPlatformService> platformService_;
    // Declared after platformService_, so it is destroyed first, while this object still holds the
    // service whose event it subscribes to. Keep that order when adding members.
    Platform::Reactive::Subscription authenticated_;
};

} // namespace Marrowfen::Stickwright::Core
