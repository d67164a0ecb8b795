/*
 * Signs in to the games service and reports achievements to it. Initialize starts one
 * authentication, whose answer sets the signed-in and developer flags and, on success, raises the
 * event. UnlockAchievement depends on that result and sends nothing before it.
 */
#include "game/Code/Core/PlatformService.h"

#include "platform/Core/Log.h"
#include "platform/Services/GamesService/GamesPlatform.h"

namespace Marrowfen::Stickwright::Core {

using Platform::Services::GamesService::GamesPlatform;
using Platform::Services::GamesService::SignInStatus;

PlatformService::PlatformService(DevUserCheck isDevUser) : isDevUser_(std::move(isDevUser)) {}

void PlatformService::Initialize() {
    if (isInitialized_)
        return;
    // Never reset, so a failed sign-in is not retried by calling Initialize again.
    isInitialized_ = true;
    GamesPlatform::Activate();
    // A weak copy does not keep the token alive, so it expires with the service, and the callback
    // can test it before touching this.
    std::weak_ptr<int> alive = lifetime_;
    GamesPlatform::Authenticate([this, alive](SignInStatus status) {
        if (!alive.expired())
            HandleGooglePlayGamesAuthentication(status);
    });
}

void PlatformService::HandleGooglePlayGamesAuthentication(SignInStatus status) {
    if (status != SignInStatus::Success) {
        isAuthenticated_ = false;
        isCurrentUserDev_ = false;
        Platform::Log::Warning("Google Play Games: authentication failed with status " +
                               Platform::Services::GamesService::SignInStatusName(status) + ".");
        return;
    }
    isAuthenticated_ = true;
    const std::string userId = GamesPlatform::LocalUserId();
    // The empty test comes first because calling an empty std::function throws.
    isCurrentUserDev_ = isDevUser_ && !userId.empty() && isDevUser_(userId);
    // Raised last, so subscribers already see both flags in their final state.
    authenticated_.Raise();
}

void PlatformService::UnlockAchievement(const std::string& achievementId, const std::string& achievementName,
                                        std::function<void(bool)> onCompleted) {
    // The request is not queued for later: the callback gets false before this call returns.
    if (!isAuthenticated_) {
        if (onCompleted)
            onCompleted(false);
        return;
    }
    // The name and callback are captured by value because the answer may come after the arguments
    // are gone.
    GamesPlatform::ReportProgress(
        achievementId, 100.0, [achievementName, onCompleted = std::move(onCompleted)](bool success) {
            if (success)
                Platform::Log::Info("Google Play Games: achievement unlocked: " + achievementName + ".");
            else
                Platform::Log::Warning("Google Play Games: failed to unlock achievement: " + achievementName +
                                       ".");
            if (onCompleted)
                onCompleted(success);
        });
}

} // namespace Marrowfen::Stickwright::Core
