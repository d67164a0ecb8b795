#pragma once
// The games service behind IPlatformService: signs in once and marks developer accounts.
#include <functional>
#include <memory>
#include <string>

#include "game/Code/Core/IPlatformService.h"
#include "platform/Reactive/EventStream.h"
#include "platform/Services/GamesService/SignInStatus.h"

namespace Marrowfen::Stickwright::Core {

class PlatformService : public IPlatformService {
public:
    // Whether a signed-in user id is a developer account (the configuration's developer list).
    // Empty when there is no configuration: nobody is a developer then.
    using DevUserCheck = std::function<bool(const std::string& userId)>;

    explicit PlatformService(DevUserCheck isDevUser = {});

    bool IsCurrentUserDev() const override { return isCurrentUserDev_; }
    bool IsAuthenticated() const override { return isAuthenticated_; }
    const Platform::Reactive::IObservable<>& Authenticated() const override { return authenticated_; }
    void Initialize() override;
    void UnlockAchievement(const std::string& achievementId, const std::string& achievementName,
                           std::function<void(bool)> onCompleted) override;

    void HandleGooglePlayGamesAuthentication(Platform::Services::GamesService::SignInStatus status);

private:
    DevUserCheck isDevUser_;
    bool isInitialized_ = false;
    bool isCurrentUserDev_ = false;
    bool isAuthenticated_ = false;
    Platform::Reactive::EventStream<> authenticated_;
    // Answers of the service come in later frames; they are dropped once this service is gone.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

} // namespace Marrowfen::Stickwright::Core
