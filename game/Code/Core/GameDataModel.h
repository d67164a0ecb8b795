#pragma once
// The player's progress for the whole run: the saved record (in "save.json" in the writable data
// directory) and the mode and level of this run.
#include "game/Code/Core/ModeSelectorType.h"
#include "game/Code/Core/SaveJson.h"
#include "platform/Services/AndroidBridge/IAndroidBridge.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Marrowfen::Stickwright::Core {

class GameDataModel {
public:
    static constexpr const char* PersistentPath = "save.json";
    // An unreadable save file is renamed to "save.json.unreadable-<UTC time stamp>", never over an
    // earlier copy; the newest few such copies are kept.
    static constexpr const char* UnreadableSuffix = ".unreadable";
    static constexpr std::size_t MaxKeptUnreadableCopies = 10;
    static constexpr std::int32_t ShapesNumber = 160;
    static constexpr std::int32_t NumbersNumber = 440;

    // What the model asks of its host at construction.
    struct Environment {
        std::shared_ptr<Platform::Services::AndroidBridge::IAndroidBridge> androidBridge;
        bool isEditor = false;
    };
    // The bridge of this run and the engine's editor switch.
    static Environment DefaultEnvironment();

    GameDataModel();
    explicit GameDataModel(Environment environment);

    SaveJson Save;
    std::int32_t CurrentLevel = 0;
    ModeSelectorType Mode = ModeSelectorType::Shapes;

    std::int32_t TotalPuzzlesNumber() const;
    std::int32_t PlayerLevel() const;
    // "Shapes_00001" ... "Numbers_00440".
    std::string LevelId() const;

    void OnCompleteLevel(std::int32_t levelNumber);
    void SaveGame();
    void SetShapesLevel(std::int32_t level);
    void SetNumbersLevel(std::int32_t level);
    bool IsSolutionOpen() const;

private:
    void LoadAndroidNativeSave();
    void LoadSave();

    Environment environment_;
    bool seeded_ = false;
};

} // namespace Marrowfen::Stickwright::Core
