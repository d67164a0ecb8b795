#include "platform/Services/GamesService/GamesPlatform.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/Async/FrameScheduler.h"
#include "platform/Core/Log.h"
#include "platform/Engine/Application.h"
#include "platform/Json/Json.h"
#include "platform/Services/GamesService/AchievementStore.h"
#include "platform/Services/GamesService/LocalProfile.h"

namespace Platform::Services::GamesService {

namespace {

struct State {
    bool activated = false;
    bool authenticated = false;
    std::string userId;
    std::string userIdSetting;
    std::optional<std::filesystem::path> directory;
    SignInStatus scriptedSignIn = SignInStatus::Success;
    bool scriptedReport = true;
};

State& S() {
    static State state;
    return state;
}

// The id keys the achievement store, whose writer replaces invalid UTF-8: the id in memory is the
// same text, so a player's progress reads back under the id it was stored with.
std::string StorableId(const std::string& id) {
    return nlohmann::json::parse(Json::Dump(nlohmann::json(id))).get<std::string>();
}

void OnMainThread(std::function<void()> action) {
    Async::FrameScheduler::Main().Post(Async::FramePhase::Update, std::move(action));
}

} // namespace

void GamesPlatform::Activate() {
    S().activated = true;
}

bool GamesPlatform::IsActivated() {
    return S().activated;
}

void GamesPlatform::Authenticate(std::function<void(SignInStatus)> callback) {
    SignInStatus status = S().activated ? S().scriptedSignIn : SignInStatus::InternalError;
    if (status == SignInStatus::Success) {
        S().userId = StorableId(S().userIdSetting.empty() ? LocalProfile(DataDirectory()).LoadOrCreateUserId()
                                                          : S().userIdSetting);
    } else {
        if (!S().activated)
            Log::Warning("GamesService: sign-in before activation.");
        S().userId.clear();
    }
    // The answer arrives later, as the service's own would; until then nobody is signed in.
    S().authenticated = false;
    OnMainThread([status, callback = std::move(callback)] {
        S().authenticated = status == SignInStatus::Success;
        if (callback)
            callback(status);
    });
}

bool GamesPlatform::IsAuthenticated() {
    return S().authenticated;
}

std::string GamesPlatform::LocalUserId() {
    return S().authenticated ? S().userId : std::string();
}

void GamesPlatform::ReportProgress(const std::string& achievementId, double progress,
                                   std::function<void(bool)> callback) {
    bool success = false;
    if (!S().authenticated)
        Log::Warning("GamesService: progress for " + achievementId + " reported while signed out.");
    else if (achievementId.empty())
        Log::Warning("GamesService: progress reported without an achievement id.");
    else if (!std::isfinite(progress) || progress < 0 || progress > 100)
        Log::Warning("GamesService: progress " + std::to_string(progress) + " for " + achievementId +
                     " is outside 0..100.");
    else if (S().scriptedReport)
        success = AchievementStore(DataDirectory()).Report(S().userId, achievementId, progress);
    OnMainThread([success, callback = std::move(callback)] {
        if (callback)
            callback(success);
    });
}

std::optional<double> GamesPlatform::StoredProgress(const std::string& achievementId) {
    if (!S().authenticated)
        return std::nullopt;
    return AchievementStore(DataDirectory()).Progress(S().userId, achievementId);
}

void GamesPlatform::SetUserId(std::string userId) {
    S().userIdSetting = std::move(userId);
}

void GamesPlatform::SetDataDirectory(std::filesystem::path directory) {
    S().directory = std::move(directory);
}

std::filesystem::path GamesPlatform::DataDirectory() {
    return S().directory ? *S().directory : Engine::Application::PersistentDataPath();
}

void GamesPlatform::ScriptSignIn(SignInStatus status) {
    S().scriptedSignIn = status;
}

void GamesPlatform::ScriptReportResult(bool success) {
    S().scriptedReport = success;
}

void GamesPlatform::ResetForTests() {
    S() = State{};
}

} // namespace Platform::Services::GamesService
