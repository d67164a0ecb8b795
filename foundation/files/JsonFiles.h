#pragma once
// Plain records kept as whole JSON files in the writable data directory. Nothing here throws at
// the caller for an ordinary file problem: each case is logged and becomes false or no record.
// A record type T is written and read through to_json / from_json over nlohmann::ordered_json,
// so its keys keep the order it writes them in. Text goes through the platform's one
// depth-limited parse and its one dump, which replaces invalid UTF-8.
#include "foundation/files/PersistentDataPathSolver.h"
#include "platform/Core/Log.h"
#include "platform/Json/Json.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace Marrowfen::Foundation::Files {

class JsonFiles {
public:
    // Compact JSON text of the record; a null record (none) gives the empty text.
    template <class T> static std::string Serialize(const T& record) {
        return Platform::Json::Dump(nlohmann::ordered_json(record));
    }
    template <class T> static std::string Serialize(const std::optional<T>& record) {
        if (!record) {
            Platform::Log::Warning("Serialize: object is null");
            return {};
        }
        return Serialize(*record);
    }

    template <class T> static std::optional<T> Deserialize(const std::string& text) {
        if (text.empty()) {
            Platform::Log::Warning("Deserialize: text is null or empty");
            return std::nullopt;
        }
        return FromText<T>(text, "Deserialize: ");
    }

    template <class T> static void Save(const T& record, const std::string& path) {
        SerializeAndSave(record, path);
    }
    template <class T> static void SerializeAndSave(const T& record, const std::string& path) {
        SafeWriteToFile(record, path);
    }
    // Returns whether the file was written (the data directory may be missing).
    template <class T> static bool SafeWriteToFile(const T& record, const std::string& path) {
        if (path.empty()) {
            Platform::Log::Error("SafeWriteToFile: path is null or empty");
            return false;
        }
        auto full = FullPath(path, "SafeWriteToFile");
        if (!full)
            return false;
        return SafeWrite(*full, Serialize(record));
    }

    // Writes the whole text through a temporary file in the same directory that is flushed and
    // renamed over the target, so a failed write or a kill leaves the old file whole. The target
    // keeps its permissions, and a link is written through to its file. A null content (none) is
    // refused.
    static bool SafeWrite(const std::string& fullPath, const std::optional<std::string>& content);

    template <class T> static std::optional<T> LoadAndDeserialize(const std::string& path) {
        if (path.empty()) {
            Platform::Log::Error("LoadAndDeserialize: path is null or empty");
            return std::nullopt;
        }
        auto full = FullPath(path, "LoadAndDeserialize");
        if (!full)
            return std::nullopt;
        return LoadAndDeserializeFull<T>(*full);
    }

    template <class T> static std::optional<T> LoadAndDeserializeFull(const std::string& fullPath) {
        auto text = ReadAll(fullPath);
        if (!text)
            return std::nullopt;
        return Deserialize<T>(*text);
    }

    // An asset's text (none when the asset is missing).
    template <class T>
    static std::optional<T> LoadAndDeserializeFromAsset(const std::optional<std::string>& text) {
        if (!text || text->empty()) {
            Platform::Log::Error("LoadAndDeserializeFromAsset: textAsset is null or empty");
            return std::nullopt;
        }
        return FromText<T>(*text, "LoadAndDeserializeFromAsset: ");
    }

    static std::optional<std::string> persistentDataPath() {
        return PersistentDataPathSolver::persistentDataPath();
    }
    static std::optional<std::string> GetPersistentDataPath() { return persistentDataPath(); }

    // The whole text of a file, or none with the reason logged ("No such file: ", empty file).
    // A byte-order mark (UTF-8, UTF-16 LE or BE) gives the encoding.
    static std::optional<std::string> ReadAll(const std::string& fullPath);

private:
    template <class T> static std::optional<T> FromText(const std::string& text, const char* operation) {
        auto parsed = Platform::Json::Parse(text);
        if (!parsed) {
            Platform::Log::Error(operation + parsed.Reason());
            return std::nullopt;
        }
        try {
            return parsed.Value().template get<T>();
        } catch (const std::exception& e) {
            Platform::Log::Error(operation + std::string(e.what()));
            return std::nullopt;
        }
    }

    static std::optional<std::string> FullPath(const std::string& relative, const char* operation);
};

} // namespace Marrowfen::Foundation::Files
