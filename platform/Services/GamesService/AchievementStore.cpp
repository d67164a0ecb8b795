#include "platform/Services/GamesService/AchievementStore.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "platform/Core/Log.h"
#include "platform/Core/TextFiles.h"
#include "platform/Json/Json.h"

namespace Platform::Services::GamesService {

namespace fs = std::filesystem;

AchievementStore::AchievementStore(fs::path directory) : directory_(std::move(directory)) {
    TextFiles::RemoveStaleTemporaries(FilePath());
}

AchievementStore::Table AchievementStore::Read() const {
    Table table;
    const fs::path path = FilePath();
    std::error_code error;
    if (!fs::exists(path, error))
        return table;
    std::string reason;
    auto text = TextFiles::Read(path, &reason);
    auto parsed = text ? Json::ParseUnordered(*text) : Json::ReadResult<nlohmann::json>::Fail(reason);
    if (!parsed || !parsed->is_object()) {
        Log::Warning("GamesService: " + path.string() + " is unreadable (" +
                     (parsed ? std::string("not an object") : parsed.Reason()) +
                     "); starting from no achievements.");
        return table;
    }
    const nlohmann::json& json = parsed.Value();
    for (const auto& [user, achievements] : json.items()) {
        if (!achievements.is_object())
            continue;
        for (const auto& [id, progress] : achievements.items())
            if (progress.is_number() && std::isfinite(progress.get<double>()))
                table[user][id] = progress.get<double>();
    }
    return table;
}

bool AchievementStore::Write(const Table& table) const {
    const fs::path path = FilePath();
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [user, achievements] : table)
        for (const auto& [id, progress] : achievements)
            json[user][id] = progress;
    std::error_code error;
    fs::create_directories(directory_, error);
    std::string reason;
    if (!TextFiles::WriteAtomically(path, Json::Dump(json), &reason)) {
        Log::Warning("GamesService: cannot write " + path.string() + ": " + reason + ".");
        return false;
    }
    return true;
}

bool AchievementStore::Report(const std::string& userId, const std::string& achievementId, double progress) {
    Table table = Read();
    double& stored = table[userId][achievementId];
    stored = std::max(stored, progress);
    return Write(table);
}

std::optional<double> AchievementStore::Progress(const std::string& userId,
                                                 const std::string& achievementId) const {
    Table table = Read();
    auto user = table.find(userId);
    if (user == table.end())
        return std::nullopt;
    auto it = user->second.find(achievementId);
    if (it == user->second.end())
        return std::nullopt;
    return it->second;
}

} // namespace Platform::Services::GamesService
