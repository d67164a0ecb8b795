#pragma once
// Builds the game's analytics events from the progress model and hands them to the back end.
#include "game/Code/Core/GameDataModel.h"

#include <memory>
#include <string>

namespace Marrowfen::Stickwright::Core::Firebase {

class AnalyticsService {
public:
    explicit AnalyticsService(std::shared_ptr<GameDataModel> gameDataModel);

    // "LOG_SCREEN" with "title" = the level id.
    void LogStartGame();
    // "level_start" with "level" (0-based) and "gameMode".
    void TrackLevelStart();
    // "level_complete" with "level" (0-based) and "gameMode".
    void TrackLevelCompleted();
    // Dropped while the back end is not ready.
    void SetUserProperty(const std::string& propertyName, const std::string& propertyValue);

private:
    std::shared_ptr<GameDataModel> gameDataModel;
};

} // namespace Marrowfen::Stickwright::Core::Firebase
