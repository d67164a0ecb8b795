#pragma once
// Reports the five progress achievements once the saved progress reaches their thresholds, and
// remembers in the preferences ("achievement_unlocked_<name>" = 1) which ones the games service
// confirmed. The keys belong to the device, not to the signed-in account.
#include <cstdint>
#include <memory>
#include <string>

#include "game/Code/Core/GPGSIds.h"
#include "game/Code/Core/GameDataModel.h"
#include "game/Code/Core/IPlatformService.h"
#include "platform/Reactive/Subscription.h"

namespace Marrowfen::Stickwright::Core {

class AchievementsService {
public:
    static constexpr const char* Shapes20AchievementId = GPGSIds::achievement_shapes_20;
    static constexpr const char* Shapes50AchievementId = GPGSIds::achievement_shapes_50;
    static constexpr const char* Shapes100AchievementId = GPGSIds::achievement_shapes_100;
    static constexpr const char* Numbers100AchievementId = GPGSIds::achievement_numbers_100;
    static constexpr const char* Numbers300AchievementId = GPGSIds::achievement_numbers_300;

    AchievementsService(std::shared_ptr<GameDataModel> gameDataModel,
                        std::shared_ptr<IPlatformService> platformService);

    // Only the first call: follows sign-in, then synchronizes.
    void Initialize();
    void HandlePlatformAuthenticated();
    void OnLevelCompleted();
    // Nothing while signed out; else reports every achievement that is due and not yet confirmed.
    void SyncAchievements();
    void TryUnlockAchievement(bool shouldUnlock, const std::string& achievementId,
                              const std::string& achievementName);

    // "achievement_unlocked_" followed by the name.
    static std::string UnlockedKey(const std::string& achievementName);

private:
    std::shared_ptr<GameDataModel> gameDataModel_;
    std::shared_ptr<IPlatformService> platformService_;
    bool isInitialized_ = false;
    Platform::Reactive::Subscription authenticated_;
};

} // namespace Marrowfen::Stickwright::Core
