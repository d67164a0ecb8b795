#include "platform/Services/GamesService/AchievementStore.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/Core/Log.h"

namespace Platform::Services::GamesService {

namespace fs = std::filesystem;

AchievementStore::AchievementStore(fs::path directory) : directory_(std::move(directory)) {}

AchievementStore::Table AchievementStore::Read() const {
    Table table;
    const fs::path path = FilePath();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return table;
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        Log::Warning("GamesService: " + path.string() + " is unreadable; starting from no achievements.");
        return table;
    }
    for (const auto& [user, achievements] : json.items()) {
        if (!achievements.is_object())
            continue;
        for (const auto& [id, progress] : achievements.items())
            if (progress.is_number())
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
    fs::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out || !(out << json.dump()) || !out.flush()) {
            Log::Warning("GamesService: cannot write " + temporary.string() + ".");
            return false;
        }
    }
    fs::rename(temporary, path, error);
    if (error) {
        Log::Warning("GamesService: cannot replace " + path.string() + ": " + error.message());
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
