#pragma once
// The player of the games service on this machine: a user id kept in "games-profile.json" in the
// data directory, made on first use. A set id (the app's --user-id) takes its place without being
// written.
#include <filesystem>
#include <string>

namespace Platform::Services::GamesService {

class LocalProfile {
public:
    static constexpr const char* FileName = "games-profile.json";

    explicit LocalProfile(std::filesystem::path directory);

    // The stored id, or a new one that is written at once. An unreadable file is replaced (logged).
    // When the id cannot be written it is still used for this run (logged).
    std::string LoadOrCreateUserId() const;

    std::filesystem::path FilePath() const { return directory_ / FileName; }

private:
    std::filesystem::path directory_;
};

} // namespace Platform::Services::GamesService
