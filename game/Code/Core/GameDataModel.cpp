#include "game/Code/Core/GameDataModel.h"

#include "foundation/files/JsonFiles.h"
#include "platform/Core/Errors.h"
#include "platform/Core/Log.h"
#include "platform/Engine/Application.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace Marrowfen::Stickwright::Core {

using Foundation::Files::JsonFiles;
using namespace Platform::Services::AndroidBridge;

GameDataModel::Environment GameDataModel::DefaultEnvironment() {
    return {Current(), Platform::Engine::Application::IsEditor()};
}

GameDataModel::GameDataModel() : GameDataModel(DefaultEnvironment()) {}

GameDataModel::GameDataModel(Environment environment) : environment_(std::move(environment)) {
    Platform::Log::Info("GameDataModel constructor called");
    if (!environment_.isEditor)
        LoadAndroidNativeSave();
    LoadSave();
}

std::int32_t GameDataModel::TotalPuzzlesNumber() const {
    switch (Mode) {
    case ModeSelectorType::Shapes:
        return ShapesNumber;
    case ModeSelectorType::Numbers:
        return NumbersNumber;
    }
    throw Platform::ArgumentOutOfRangeError("Mode");
}

std::int32_t GameDataModel::PlayerLevel() const {
    switch (Mode) {
    case ModeSelectorType::Shapes:
        return Save.ShapesLevel;
    case ModeSelectorType::Numbers:
        return Save.NumbersLevel;
    }
    throw Platform::ArgumentOutOfRangeError("Mode");
}

std::string GameDataModel::LevelId() const {
    char number[16];
    std::snprintf(number, sizeof number, "%05d", CurrentLevel + 1);
    return ModeSelectorTypeName(Mode) + "_" + number;
}

void GameDataModel::OnCompleteLevel(std::int32_t levelNumber) {
    switch (Mode) {
    case ModeSelectorType::Shapes:
        Platform::Log::Info("levelNumber = " + std::to_string(levelNumber) +
                            " Save.ShapesLevel = " + std::to_string(Save.ShapesLevel));
        if (levelNumber < Save.ShapesLevel)
            return;
        Save.ShapesLevel = std::clamp(Save.ShapesLevel + 1, 0, ShapesNumber);
        break;
    case ModeSelectorType::Numbers:
        if (levelNumber < Save.NumbersLevel)
            return;
        Save.NumbersLevel = std::clamp(Save.NumbersLevel + 1, 0, NumbersNumber);
        break;
    default:
        throw Platform::ArgumentOutOfRangeError("Mode");
    }
    SaveGame();
}

void GameDataModel::SaveGame() {
    JsonFiles::Save(Save, PersistentPath);
}

void GameDataModel::SetShapesLevel(std::int32_t level) {
    Save.ShapesLevel = std::clamp(level, 0, ShapesNumber);
    SaveGame();
}

void GameDataModel::SetNumbersLevel(std::int32_t level) {
    Save.NumbersLevel = std::clamp(level, 0, NumbersNumber);
    SaveGame();
}

bool GameDataModel::IsSolutionOpen() const {
    return Save.unlocked.count(LevelId()) != 0;
}

void GameDataModel::LoadAndroidNativeSave() {
    SaveJson seeded;
    seeded_ = true;
    auto& bridge = environment_.androidBridge;
    // Off Android there is no older release to import from; a broken bridge must not stop the
    // start either, so every failure leaves the fresh record.
    if (bridge && bridge->IsAndroid()) {
        std::vector<JavaObject> held;
        try {
            const JavaObject activity = bridge->CurrentActivity();
            held.push_back(activity);
            const JavaObject wrapper = bridge->FindClass("android/content/ContextWrapper");
            held.push_back(wrapper);
            const JavaMethod getPrefs = bridge->GetMethod(
                wrapper, "getSharedPreferences", "(Ljava/lang/String;I)Landroid/content/SharedPreferences;");
            const JavaValue prefsValue = bridge->Call(activity, getPrefs, {std::string("stickwright"), 0});
            const JavaObject* prefs = std::get_if<JavaObject>(&prefsValue);
            if (prefs && *prefs) {
                held.push_back(*prefs);
                const JavaObject prefsClass = bridge->FindClass("android/content/SharedPreferences");
                held.push_back(prefsClass);
                const JavaMethod getInt = bridge->GetMethod(prefsClass, "getInt", "(Ljava/lang/String;I)I");
                auto readInt = [&](const char* key) {
                    const JavaValue v = bridge->Call(*prefs, getInt, {std::string(key), 0});
                    const auto* n = std::get_if<std::int32_t>(&v);
                    return n ? *n : 0;
                };
                seeded.ShapesLevel = std::clamp(readInt("CURRENT_LEVEL"), 0, ShapesNumber);
                seeded.NumbersLevel = std::clamp(readInt("CURRENT_LEVEL_NUMBERS"), 0, NumbersNumber);
            }
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("[GameDataModel] legacy preferences could not be read: ") +
                                   e.what());
            seeded = SaveJson{};
        }
        for (auto it = held.rbegin(); it != held.rend(); ++it)
            if (*it)
                bridge->Release(*it);
    }
    Save = seeded;
}

void GameDataModel::LoadSave() {
    if (auto loaded = JsonFiles::LoadAndDeserialize<SaveJson>(PersistentPath)) {
        Save = std::move(*loaded);
        return;
    }
    if (!seeded_)
        Save = SaveJson{};
    // A file that is there but unreadable is kept aside, so progress can still be recovered.
    if (auto directory = JsonFiles::persistentDataPath()) {
        namespace fs = std::filesystem;
        const fs::path file = fs::path(*directory) / PersistentPath;
        std::error_code error;
        if (fs::exists(file, error)) {
            const fs::path aside = fs::path(file.string() + ".unreadable");
            fs::rename(file, aside, error);
            if (error)
                Platform::Log::Warning("[GameDataModel] " + file.string() +
                                       " is unreadable and could not be kept: " + error.message());
            else
                Platform::Log::Warning("[GameDataModel] " + file.string() + " is unreadable; kept as " +
                                       aside.string());
        }
    }
    SaveGame();
}

} // namespace Marrowfen::Stickwright::Core
