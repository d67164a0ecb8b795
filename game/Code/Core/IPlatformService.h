#pragma once
// The games service as the game sees it: one sign-in per run, developer accounts, achievements.
#include <functional>
#include <string>

#include "platform/Reactive/IObservable.h"

namespace Marrowfen::Stickwright::Core {

class IPlatformService {
public:
    virtual ~IPlatformService() = default;

    virtual bool IsCurrentUserDev() const = 0;
    virtual bool IsAuthenticated() const = 0;
    // Raised once a sign-in has succeeded.
    virtual const Platform::Reactive::IObservable<>& Authenticated() const = 0;
    // Activation and sign-in; only the first call does anything.
    virtual void Initialize() = 0;
    // Reports the achievement as complete; onCompleted (may be empty) receives whether that worked.
    virtual void UnlockAchievement(const std::string& achievementId, const std::string& achievementName,
                                   std::function<void(bool)> onCompleted) = 0;
};

} // namespace Marrowfen::Stickwright::Core
