/*
 * Holds the settings as one JSON object in memory, read from disk when a key is first used.
 * Getters look a key up and check its stored type; setters and deletions edit the object and mark
 * it dirty, and Save writes the whole object out. The dirty and failedSinceChange flags together
 * decide whether SaveIfChanged tries a write.
 */
#include "platform/Engine/Prefs.h"

#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/Core/Log.h"
#include "platform/Core/TextFiles.h"
#include "platform/Engine/Application.h"
#include "platform/Json/Json.h"

namespace Platform::Engine {

namespace fs = std::filesystem;
using Json = Platform::Json::Value;

namespace {
const char* const kFileName = "prefs.json";

struct State {
    std::optional<Json> data; // read on first use
    bool dirty = false;
    // A failed save is retried on the next change, not on every frame.
    bool failedSinceChange = false;
};
State& S() {
    static State state;
    return state;
}

Json& Data() {
    // Load assigns data before any of its returns, so the dereference below finds a value even
    // when the file is missing or malformed.
    if (!S().data)
        Prefs::Load();
    return *S().data;
}

void MarkChanged() {
    S().dirty = true;
    S().failedSinceChange = false;
}

// Points into the stored object, so use the result before the next change to the settings; null
// means the key is absent.
const Json* Value(std::string_view key) {
    Json& data = Data();
    auto it = data.find(std::string(key));
    return it == data.end() ? nullptr : &*it;
}

void Put(std::string_view key, Json value) {
    // Data() comes before MarkChanged() because a first use loads the file, and Load clears the
    // dirty flag.
    Data()[std::string(key)] = std::move(value);
    MarkChanged();
}
} // namespace

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const Json* v = Value(key);
    if (v == nullptr || !v->is_number_integer())
        return defaultValue;
    // An edited file may hold any number: one past int is no value of this key.
    if (v->is_number_unsigned())
        return std::in_range<int>(v->get<std::uint64_t>()) ? static_cast<int>(v->get<std::uint64_t>())
                                                           : defaultValue;
    return std::in_range<int>(v->get<std::int64_t>()) ? static_cast<int>(v->get<std::int64_t>())
                                                      : defaultValue;
}

void Prefs::SetInt(std::string_view key, int value) {
    Put(key, value);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const Json* v = Value(key);
    // A whole number stored by SetInt is not a floating value here, so it gives the default.
    if (v == nullptr || !v->is_number_float())
        return defaultValue;
    const double d = v->get<double>();
    // Infinity and NaN fail this comparison and yield the default, as does 1e300, which a float
    // cannot hold.
    return std::fabs(d) <= std::numeric_limits<float>::max() ? static_cast<float>(d) : defaultValue;
}

void Prefs::SetFloat(std::string_view key, float value) {
    Put(key, static_cast<double>(value));
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const Json* v = Value(key);
    return v != nullptr && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) {
    return Value(key) != nullptr;
}

void Prefs::DeleteKey(std::string_view key) {
    if (Data().erase(std::string(key)) > 0)
        MarkChanged();
}

void Prefs::DeleteAll() {
    Data() = Json::object();
    MarkChanged();
}

std::string Prefs::FilePath() {
    return (Application::PersistentDataPath() / kFileName).string();
}

bool Prefs::Save() {
    const fs::path path = FilePath();
    std::string reason;
    if (!TextFiles::WriteAtomically(path, Platform::Json::Dump(Data(), 2), &reason)) {
        Log::Error("Prefs: " + reason);
        S().failedSinceChange = true;
        return false;
    }
    // A reason can come with a successful write; it is logged as a warning and the save still
    // counts.
    if (!reason.empty())
        Log::Warning("Prefs: " + reason);
    S().dirty = false;
    return true;
}

bool Prefs::HasUnsavedChanges() {
    return S().dirty;
}

bool Prefs::SaveIfChanged() {
    // True means nothing is waiting: a clean state gives true, while a failed save gives false
    // until a key changes.
    if (!S().dirty || S().failedSinceChange)
        return !S().dirty;
    return Save();
}

void Prefs::Load() {
    S().data = Json::object();
    S().dirty = false;
    const fs::path path = FilePath();
    TextFiles::RemoveStaleTemporaries(path);
    std::error_code ec;
    // With an error code, exists() reports false instead of throwing, so a path that cannot be
    // checked is treated as no file.
    if (!fs::exists(path, ec))
        return;
    std::string reason;
    auto text = TextFiles::Read(path, &reason);
    if (!text) {
        Log::Warning("Prefs: cannot read '" + path.string() + "': " + reason);
        return;
    }
    auto parsed = Platform::Json::Parse(*text);
    if (!parsed || !parsed->is_object()) {
        Log::Warning("Prefs: ignoring the malformed file '" + path.string() +
                     "': " + (parsed ? std::string("not an object") : parsed.Reason()));
        return;
    }
    S().data = std::move(parsed.Value());
}

void Prefs::ResetForTests() {
    S() = State{};
}

} // namespace Platform::Engine
