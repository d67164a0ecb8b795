/*
 * Collects its services from the resolver and starts them in a fixed order. Inject resolves five
 * services and passes them to Construct, which stores them; Start dereferences them unchecked, so
 * injection has to come first. The debug console is attempted once during Start and again from the
 * sign-in handler.
 */
#include "game/Code/Core/GameEntryPoint.h"

#include "game/Code/Core/DebugConsoleLauncher.h"
#include "platform/Core/Log.h"
#include "platform/DI/ServiceResolver.h"
#include "platform/Engine/Application.h"
#include "platform/Engine/Screen.h"
#include "platform/Engine/Time.h"
#include "platform/Localization/LocalizationManager.h"

namespace Marrowfen::Stickwright::Core {

void GameEntryPoint::Inject(Platform::DI::ServiceResolver& resolver) {
    Construct(resolver.Resolve<GameDataModel>(), resolver.Resolve<Ads::AdsPolicyService>(),
              resolver.Resolve<Firebase::AnalyticsService>(), resolver.Resolve<AchievementsService>(),
              resolver.Resolve<IPlatformService>());
}

void GameEntryPoint::Construct(std::shared_ptr<GameDataModel> gameDataModel,
                               std::shared_ptr<Ads::AdsPolicyService> adsPolicyService,
                               std::shared_ptr<Firebase::AnalyticsService> analyticsService,
                               std::shared_ptr<AchievementsService> achievementsService,
                               std::shared_ptr<IPlatformService> platformService) {
    gameDataModel_ = std::move(gameDataModel);
    adsPolicyService_ = std::move(adsPolicyService);
    analyticsService_ = std::move(analyticsService);
    achievementsService_ = std::move(achievementsService);
    platformService_ = std::move(platformService);
}

void GameEntryPoint::Start() {
    Platform::Log::Info("GameEntryPoint Start");
    Platform::Engine::Time::SetTargetFrameRate(60);
    Platform::Engine::Screen::SetSleepTimeout(Platform::Engine::Screen::NeverSleep);
    // The language is forced in the editor only; on a device this code leaves the localization
    // manager's choice alone.
    if (Platform::Engine::Application::IsEditor())
        Platform::Localization::LocalizationManager::Main().SetLanguage("Russian");
    // Subscribed before Initialize, so that even a sign-in answered during that call reaches the
    // handler.
    authenticated_ = platformService_->Authenticated().Subscribe([this] { HandlePlatformAuthenticated(); });
    platformService_->Initialize();
    // Sign-in may still be pending here, with IsCurrentUserDev still false, which is why the
    // handler tries again after a success.
    TryInitializeDebugConsole();
    achievementsService_->Initialize();
    adsPolicyService_->Initialize();
}

void GameEntryPoint::HandlePlatformAuthenticated() {
    TryInitializeDebugConsole();
}

void GameEntryPoint::TryInitializeDebugConsole() {
    DebugConsoleLauncher::TryInitialize(*platformService_);
}

} // namespace Marrowfen::Stickwright::Core
