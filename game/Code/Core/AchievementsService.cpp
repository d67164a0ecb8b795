/*
 * Compares the saved shapes and numbers levels with fixed thresholds and reports those reached to
 * the platform service. Initialization, sign-in and a completed level all lead to the same full
 * synchronization, so progress made while signed out is caught up later. A stored confirmation
 * stops an achievement from being reported again.
 */
#include "game/Code/Core/AchievementsService.h"

#include "platform/Core/Errors.h"
#include "platform/Engine/Prefs.h"

namespace Marrowfen::Stickwright::Core {

using Platform::Engine::Prefs;

AchievementsService::AchievementsService(std::shared_ptr<GameDataModel> gameDataModel,
                                         std::shared_ptr<IPlatformService> platformService)
    : gameDataModel_(std::move(gameDataModel)), platformService_(std::move(platformService)) {
    // The members are tested, not the parameters, which have been moved from by now.
    if (!gameDataModel_)
        throw Platform::ArgumentNullError("gameDataModel");
    if (!platformService_)
        throw Platform::ArgumentNullError("platformService");
}

void AchievementsService::Initialize() {
    if (isInitialized_)
        return;
    isInitialized_ = true;
    authenticated_ = platformService_->Authenticated().Subscribe([this] { HandlePlatformAuthenticated(); });
    // Covers a player who signed in before the subscription existed.
    SyncAchievements();
}

void AchievementsService::HandlePlatformAuthenticated() {
    SyncAchievements();
}

void AchievementsService::OnLevelCompleted() {
    SyncAchievements();
}

void AchievementsService::SyncAchievements() {
    if (!platformService_->IsAuthenticated())
        return;
    const std::int32_t shapes = gameDataModel_->Save.ShapesLevel;
    const std::int32_t numbers = gameDataModel_->Save.NumbersLevel;
    // Each threshold is judged alone: a shapes level of 50 makes the 20 and 50 achievements due,
    // but not the 100 one.
    TryUnlockAchievement(shapes >= 20, Shapes20AchievementId, "shapes_20");
    TryUnlockAchievement(shapes >= 50, Shapes50AchievementId, "shapes_50");
    TryUnlockAchievement(shapes >= 100, Shapes100AchievementId, "shapes_100");
    TryUnlockAchievement(numbers >= 100, Numbers100AchievementId, "numbers_100");
    TryUnlockAchievement(numbers >= 300, Numbers300AchievementId, "numbers_300");
}

void AchievementsService::TryUnlockAchievement(bool shouldUnlock, const std::string& achievementId,
                                               const std::string& achievementName) {
    if (!shouldUnlock)
        return;
    const std::string key = UnlockedKey(achievementName);
    if (Prefs::GetInt(key, 0) == 1)
        return;
    // Only a success is stored, so a failed report is repeated at the next synchronization. The
    // callback holds its own copy of the key and nothing of this service, so it may run after this
    // call has returned.
    platformService_->UnlockAchievement(achievementId, achievementName, [key](bool success) {
        if (success)
            Prefs::SetInt(key, 1);
    });
}

std::string AchievementsService::UnlockedKey(const std::string& achievementName) {
    return "achievement_unlocked_" + achievementName;
}

} // namespace Marrowfen::Stickwright::Core
