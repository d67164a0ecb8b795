/*
 * Does the untyped half of the JSON file handling: joining a relative path to the data directory,
 * reading a whole file and writing one. The templates in the header add the records on top, and a
 * failure here reaches them as false or an empty optional after it has been logged.
 */
#include "foundation/files/JsonFiles.h"

#include "platform/Core/TextFiles.h"

#include <system_error>

namespace Marrowfen::Foundation::Files {

namespace fs = std::filesystem;

bool JsonFiles::SafeWrite(const std::string& fullPath, const std::optional<std::string>& content) {
    if (fullPath.empty()) {
        Platform::Log::Error("SafeWrite: path is null or empty");
        return false;
    }
    if (!content) {
        Platform::Log::Error("SafeWrite: content is null");
        return false;
    }
    std::string reason;
    const bool written = Platform::TextFiles::WriteAtomically(fullPath, *content, &reason);
    // A reason can come with a successful write too; it is then logged as a warning and the result
    // stays true.
    if (!written)
        Platform::Log::Error("SafeWrite: " + reason);
    else if (!reason.empty())
        Platform::Log::Warning("SafeWrite: " + reason);
    return written;
}

std::optional<std::string> JsonFiles::ReadAll(const std::string& fullPath) {
    if (fullPath.empty()) {
        Platform::Log::Error("LoadAndDeserializeFull: fullPath is null or empty");
        return std::nullopt;
    }
    std::error_code error;
    // The error_code overload does not throw, and a directory counts as no file here.
    if (!fs::is_regular_file(fullPath, error)) {
        Platform::Log::Error("No such file: " + fullPath);
        return std::nullopt;
    }
    std::string reason;
    auto content = Platform::TextFiles::Read(fullPath, &reason);
    if (!content) {
        Platform::Log::Error("LoadAndDeserializeFull: cannot read " + fullPath + ": " + reason);
        return std::nullopt;
    }
    if (content->empty()) {
        Platform::Log::Warning("LoadAndDeserializeFull: file is empty");
        return std::nullopt;
    }
    return content;
}

std::optional<std::string> JsonFiles::FullPath(const std::string& relative, const char* operation) {
    auto directory = persistentDataPath();
    if (!directory) {
        Platform::Log::Error(std::string(operation) + ": no writable data directory");
        return std::nullopt;
    }
    // An absolute argument replaces the directory in this join: "/data" with "a.json" gives
    // "/data/a.json", but with "/b.json" just "/b.json".
    return (fs::path(*directory) / relative).string();
}

} // namespace Marrowfen::Foundation::Files
