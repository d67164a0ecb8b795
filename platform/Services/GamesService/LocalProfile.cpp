#include "platform/Services/GamesService/LocalProfile.h"

#include <iomanip>
#include <optional>
#include <random>
#include <sstream>
#include <system_error>

#include "platform/Core/Log.h"
#include "platform/Core/TextFiles.h"
#include "platform/Json/Json.h"

namespace Platform::Services::GamesService {

namespace fs = std::filesystem;

namespace {

std::string NewUserId() {
    std::random_device device;
    std::uniform_int_distribution<std::uint32_t> part;
    std::ostringstream text;
    text << "local-" << std::hex << std::setfill('0') << std::setw(8) << part(device) << std::setw(8)
         << part(device);
    return text.str();
}

std::optional<std::string> ReadUserId(const fs::path& path) {
    auto text = TextFiles::Read(path);
    if (!text)
        return std::nullopt;
    auto json = Json::ParseUnordered(*text);
    if (!json || !json->is_object() || !json->contains("userId") || !(*json)["userId"].is_string())
        return std::nullopt;
    std::string id = (*json)["userId"].get<std::string>();
    if (id.empty())
        return std::nullopt;
    return id;
}

bool WriteAtomically(const fs::path& path, const std::string& text) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    return TextFiles::WriteAtomically(path, text);
}

} // namespace

LocalProfile::LocalProfile(fs::path directory) : directory_(std::move(directory)) {}

std::string LocalProfile::LoadOrCreateUserId() const {
    const fs::path path = FilePath();
    TextFiles::RemoveStaleTemporaries(path);
    std::error_code error;
    if (fs::exists(path, error)) {
        if (auto id = ReadUserId(path))
            return *id;
        Log::Warning("GamesService: the profile " + path.string() + " is unreadable; making a new one.");
    }
    std::string id = NewUserId();
    if (!WriteAtomically(path, Json::Dump(nlohmann::json{{"userId", id}})))
        Log::Warning("GamesService: cannot write the profile " + path.string() + ".");
    return id;
}

} // namespace Platform::Services::GamesService
