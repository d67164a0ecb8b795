#include "foundation/files/JsonFiles.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace Marrowfen::Foundation::Files {

namespace fs = std::filesystem;

namespace {

std::string RandomSuffix() {
    static std::mt19937_64 random{std::random_device{}()};
    std::ostringstream out;
    out << std::hex << random();
    return out.str();
}

} // namespace

bool JsonFiles::SafeWrite(const std::string& fullPath, const std::optional<std::string>& content) {
    if (fullPath.empty()) {
        Platform::Log::Error("SafeWrite: path is null or empty");
        return false;
    }
    if (!content) {
        Platform::Log::Error("SafeWrite: content is null");
        return false;
    }
    const fs::path target(fullPath);
    const fs::path temporary =
        target.parent_path() / ("." + target.filename().string() + "." + RandomSuffix() + ".tmp");
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        Platform::Log::Error("SafeWrite: cannot create " + temporary.string() + ": " +
                             std::error_code(errno, std::generic_category()).message());
        return false;
    }
    bool ok = std::fwrite(content->data(), 1, content->size(), file) == content->size();
    ok = std::fflush(file) == 0 && ok;
    ok = ::fsync(::fileno(file)) == 0 && ok;
    const int savedErrno = errno;
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        Platform::Log::Error("SafeWrite: cannot write " + temporary.string() + ": " +
                             std::error_code(savedErrno, std::generic_category()).message());
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    std::error_code error;
    fs::rename(temporary, target, error);
    if (error) {
        Platform::Log::Error("SafeWrite: cannot replace " + fullPath + ": " + error.message());
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

std::optional<std::string> JsonFiles::ReadAll(const std::string& fullPath) {
    if (fullPath.empty()) {
        Platform::Log::Error("LoadAndDeserializeFull: fullPath is null or empty");
        return std::nullopt;
    }
    std::error_code error;
    if (!fs::is_regular_file(fullPath, error)) {
        Platform::Log::Error("No such file: " + fullPath);
        return std::nullopt;
    }
    std::ifstream in(fullPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof()) {
        Platform::Log::Error("LoadAndDeserializeFull: cannot read " + fullPath);
        return std::nullopt;
    }
    std::string content = text.str();
    // Text is read with encoding detection; a UTF-8 byte-order mark is not part of the JSON.
    if (content.starts_with("\xEF\xBB\xBF"))
        content.erase(0, 3);
    if (content.empty()) {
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
    return (fs::path(*directory) / relative).string();
}

} // namespace Marrowfen::Foundation::Files
