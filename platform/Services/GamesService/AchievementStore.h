#pragma once
// The achievement progress reported to the games service, per user id, kept in "achievements.json"
// in the data directory:
//   {"<user id>": {"<achievement id>": 100.0}}
// Progress only grows; 100 means unlocked.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Platform::Services::GamesService {

class AchievementStore {
public:
    static constexpr const char* FileName = "achievements.json";

    explicit AchievementStore(std::filesystem::path directory);

    // Records the progress (kept when lower than what is stored) and writes the file. False, with
    // a warning, when the file cannot be written; the stored state is then left as it was.
    bool Report(const std::string& userId, const std::string& achievementId, double progress);
    std::optional<double> Progress(const std::string& userId, const std::string& achievementId) const;

    std::filesystem::path FilePath() const { return directory_ / FileName; }

private:
    using Table = std::map<std::string, std::map<std::string, double>>;
    Table Read() const;
    bool Write(const Table& table) const;

    std::filesystem::path directory_;
};

} // namespace Platform::Services::GamesService
