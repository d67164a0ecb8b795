#include "platform/Engine/Prefs.h"

#include <fstream>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/Core/Log.h"
#include "platform/Engine/Application.h"

namespace Platform::Engine {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {
const char* const kFileName = "prefs.json";

struct State {
    std::optional<Json> data; // read on first use
    bool dirty = false;
};
State& S() {
    static State state;
    return state;
}

Json& Data() {
    if (!S().data)
        Prefs::Load();
    return *S().data;
}

const Json* Value(std::string_view key) {
    Json& data = Data();
    auto it = data.find(std::string(key));
    return it == data.end() ? nullptr : &*it;
}

void Put(std::string_view key, Json value) {
    Data()[std::string(key)] = std::move(value);
    S().dirty = true;
}
} // namespace

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const Json* v = Value(key);
    return v != nullptr && v->is_number_integer() ? v->get<int>() : defaultValue;
}

void Prefs::SetInt(std::string_view key, int value) {
    Put(key, value);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const Json* v = Value(key);
    return v != nullptr && v->is_number_float() ? v->get<float>() : defaultValue;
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
        S().dirty = true;
}

void Prefs::DeleteAll() {
    Data() = Json::object();
    S().dirty = true;
}

std::string Prefs::FilePath() {
    return (Application::PersistentDataPath() / kFileName).string();
}

bool Prefs::Save() {
    fs::path path = FilePath();
    fs::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << Data().dump(2);
        out.flush();
        if (!out) {
            Log::Error("Prefs: cannot write '" + temp.string() + "'");
            std::error_code ec;
            fs::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        Log::Error("Prefs: cannot replace '" + path.string() + "': " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    S().dirty = false;
    return true;
}

bool Prefs::SaveIfChanged() {
    return S().dirty ? Save() : true;
}

void Prefs::Load() {
    S().data = Json::object();
    S().dirty = false;
    fs::path path = FilePath();
    std::error_code ec;
    if (!fs::exists(path, ec))
        return;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("Prefs: cannot read '" + path.string() + "'");
        return;
    }
    Json parsed = Json::parse(in, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Warning("Prefs: ignoring the malformed file '" + path.string() + "'");
        return;
    }
    S().data = std::move(parsed);
}

void Prefs::ResetForTests() {
    S() = State{};
}

} // namespace Platform::Engine
