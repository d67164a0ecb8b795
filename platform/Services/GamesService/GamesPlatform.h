#pragma once
// The games service: activation, one sign-in with a local profile, the signed-in user's id, and
// achievement progress. Every answer (sign-in status, report outcome) is delivered on the main
// thread, in the Update phase of a later frame, as the real service calls back on the main thread.
//
//   GamesPlatform::Activate();
//   GamesPlatform::Authenticate([](SignInStatus status) { ... });
//   GamesPlatform::ReportProgress(id, 100.0, [](bool success) { ... });
//
// Tests script the outcome of the next sign-ins and reports.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/Services/GamesService/SignInStatus.h"

namespace Platform::Services::GamesService {

class GamesPlatform {
public:
    static void Activate();
    static bool IsActivated();

    // Without activation the attempt ends with InternalError. The callback may be empty.
    static void Authenticate(std::function<void(SignInStatus)> callback);
    static bool IsAuthenticated();
    // Empty until a sign-in succeeded.
    static std::string LocalUserId();

    // progress is in percent, 0 to 100. Fails (false) when not signed in, for an empty id, for a
    // progress outside 0..100, or when the store cannot be written. The callback may be empty.
    static void ReportProgress(const std::string& achievementId, double progress,
                               std::function<void(bool)> callback);
    // The progress stored for the signed-in user.
    static std::optional<double> StoredProgress(const std::string& achievementId);

    // The player's id instead of the local profile's (the app's --user-id); empty restores the profile.
    static void SetUserId(std::string userId);
    // Where the profile and the achievements are kept; the engine's data directory unless set.
    static void SetDataDirectory(std::filesystem::path directory);
    static std::filesystem::path DataDirectory();

    // What the next sign-ins report (Success unless scripted), and whether reports succeed.
    static void ScriptSignIn(SignInStatus status);
    static void ScriptReportResult(bool success);

    // Signed out, not activated, nothing scripted, default directory and id.
    static void ResetForTests();
};

} // namespace Platform::Services::GamesService
