/*
 * Turns the current state of the progress model into analytics events. Mode and level are read at
 * the moment of each call, so callers must report a level before they move the model on to the
 * next one.
 */
#include "game/Code/Core/Firebase/AnalyticsService.h"

#include "game/Code/Core/Firebase/FirebaseLauncher.h"
#include "platform/Core/Errors.h"
#include "platform/Services/Analytics/Analytics.h"

namespace Marrowfen::Stickwright::Core::Firebase {

namespace Analytics = Platform::Services::Analytics;

AnalyticsService::AnalyticsService(std::shared_ptr<GameDataModel> model) : gameDataModel(std::move(model)) {
    // Tests the member, since the parameter has already been moved from; the other methods rely on
    // it being set.
    if (!gameDataModel)
        throw Platform::ArgumentNullError("gameDataModel");
}

void AnalyticsService::LogStartGame() {
    Analytics::LogEvent("LOG_SCREEN", {{"title", gameDataModel->LevelId()}});
}

void AnalyticsService::TrackLevelStart() {
    // This level is one lower than the number in the LOG_SCREEN title: the first shapes puzzle is
    // level 0 here and "Shapes_00001" there.
    Analytics::LogEvent("level_start", {{"level", std::int64_t{gameDataModel->CurrentLevel}},
                                        {"gameMode", ModeSelectorTypeName(gameDataModel->Mode)}});
}

void AnalyticsService::TrackLevelCompleted() {
    Analytics::LogEvent("level_complete", {{"level", std::int64_t{gameDataModel->CurrentLevel}},
                                           {"gameMode", ModeSelectorTypeName(gameDataModel->Mode)}});
}

void AnalyticsService::SetUserProperty(const std::string& propertyName, const std::string& propertyValue) {
    // Readiness comes from the app pointer that FirebaseLauncher publishes; a dropped property is
    // not kept for later.
    if (!FirebaseLauncher::IsReady())
        return;
    Analytics::SetUserProperty(propertyName, propertyValue);
}

} // namespace Marrowfen::Stickwright::Core::Firebase
