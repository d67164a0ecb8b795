/*
 * Holds the player's progress and keeps it in a JSON file. Construction outside the editor first
 * seeds the levels from Android preferences; a save file that loads then replaces that record
 * whole, and otherwise the seed, or a fresh record, becomes the new file. After that, Mode and
 * CurrentLevel select the counter and the id that the queries use. The level methods clamp and
 * save on their own, but Save is public, so code that edits it directly has to call SaveGame.
 */
#include "game/Code/Core/GameDataModel.h"

#include "foundation/files/JsonFiles.h"
#include "platform/Core/Errors.h"
#include "platform/Core/Log.h"
#include "platform/Core/TextFiles.h"
#include "platform/Engine/Application.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

namespace Marrowfen::Stickwright::Core {

using Foundation::Files::JsonFiles;
using namespace Platform::Services::AndroidBridge;

GameDataModel::Environment GameDataModel::DefaultEnvironment() {
    return {Current(), Platform::Engine::Application::IsEditor()};
}

GameDataModel::GameDataModel() : GameDataModel(DefaultEnvironment()) {}

GameDataModel::GameDataModel(Environment environment) : environment_(std::move(environment)) {
    Platform::Log::Info("GameDataModel constructor called");
    // The import has to come before LoadSave, which lets a readable file win over it. In the
    // editor seeded_ stays false.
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
    // Reached when Mode holds a value not named above. Leaving out a default lets the compiler
    // warn when a new mode is not handled.
    throw Platform::ArgumentOutOfRangeError("Mode");
}

// The result can equal TotalPuzzlesNumber, 160 in Shapes, because the counters are clamped to the
// total itself; used as an index from 0, that is one past the last puzzle.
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
    // Padded to five digits and counted from 1: CurrentLevel 41 in Numbers gives "Numbers_00042".
    // IsSolutionOpen looks this text up in the save, so changing the format would orphan stored
    // unlocks.
    std::snprintf(number, sizeof number, "%05d", CurrentLevel + 1);
    return ModeSelectorTypeName(Mode) + "_" + number;
}

void GameDataModel::OnCompleteLevel(std::int32_t levelNumber) {
    switch (Mode) {
    case ModeSelectorType::Shapes:
        Platform::Log::Info("levelNumber = " + std::to_string(levelNumber) +
                            " Save.ShapesLevel = " + std::to_string(Save.ShapesLevel));
        // Replaying a puzzle below the saved level changes nothing and writes nothing. With
        // ShapesLevel at 7, finishing 6 returns here, while 7 raises it to 8.
        if (levelNumber < Save.ShapesLevel)
            return;
        // Moves on by one step whatever levelNumber is, and stays at 160 once all the shapes are
        // done.
        Save.ShapesLevel = std::clamp(Save.ShapesLevel + 1, 0, ShapesNumber);
        break;
    case ModeSelectorType::Numbers:
        if (levelNumber < Save.NumbersLevel)
            return;
        Save.NumbersLevel = std::clamp(Save.NumbersLevel + 1, 0, NumbersNumber);
        break;
    default:
        // Thrown before SaveGame, so an unknown mode leaves the file as it was.
        throw Platform::ArgumentOutOfRangeError("Mode");
    }
    SaveGame();
}

void GameDataModel::SaveGame() {
    JsonFiles::Save(Save, PersistentPath);
}

void GameDataModel::SetShapesLevel(std::int32_t level) {
    // Out-of-range input is pulled in, not refused: -5 is stored as 0 and 200 as 160.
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
    // Filled apart from Save and assigned in one go at the end.
    SaveJson seeded;
    // Set whether or not the import finds anything, since Save is assigned below in every case;
    // LoadSave then knows not to reset it.
    seeded_ = true;
    auto& bridge = environment_.androidBridge;
    // Off Android there is no older release to import from; a broken bridge must not stop the
    // start either, so every failure leaves the fresh record.
    if (bridge && bridge->IsAndroid()) {
        // Collects each object reference got from the bridge. It is declared outside the try block
        // so that the references are released after an exception as well.
        std::vector<JavaObject> held;
        try {
            const JavaObject activity = bridge->CurrentActivity();
            held.push_back(activity);
            const JavaObject wrapper = bridge->FindClass("android/content/ContextWrapper");
            held.push_back(wrapper);
            // The text in brackets is the JNI signature: a string and an int go in, a
            // SharedPreferences object comes out. It must match the Java method exactly.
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
                    // A key that isn't there gives the 0 passed as the default, and a result of
                    // another type counts as 0 too.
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
            // A failure between the two reads would leave only one level imported, so both are
            // dropped.
            seeded = SaveJson{};
        }
        // Released in the reverse of the order they were obtained in; null references were stored
        // too and are skipped.
        for (auto it = held.rbegin(); it != held.rend(); ++it)
            if (*it)
                bridge->Release(*it);
    }
    Save = seeded;
}

namespace {

namespace fs = std::filesystem;

// "save.json.unreadable-20260102-030405.123456" (UTC, to the microsecond), with "-2", "-3"...
// when that name is taken.
fs::path FreeAsideName(const fs::path& file) {
    // Seconds and microseconds come from one clock reading, so the fraction belongs to the second
    // printed before it.
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1000000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[48];
    const std::size_t length = std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    // Zero padding keeps every stamp the same width, 42 microseconds being ".000042", so sorting
    // the names as text also sorts them by time. TrimKeptCopies depends on this.
    std::snprintf(stamp + length, sizeof stamp - length, ".%06lld", static_cast<long long>(micros));
    const std::string base = file.string() + GameDataModel::UnreadableSuffix + "-" + stamp;
    std::error_code error;
    fs::path candidate = base;
    // exists follows links and is false for a dangling one, so is_symlink is asked as well to
    // treat that name as taken.
    for (int n = 2; fs::exists(candidate, error) || fs::is_symlink(candidate, error); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

// The oldest stamped copies go once there are more than the bound; copies under other names
// (an earlier release's plain ".unreadable") are left alone.
void TrimKeptCopies(const fs::path& file) {
    const std::string prefix = file.filename().string() + GameDataModel::UnreadableSuffix + "-";
    std::vector<fs::path> kept;
    std::error_code error;
    // Uses the error-code forms, so a directory that can't be read ends the loop instead of
    // throwing during start.
    for (fs::directory_iterator it(file.parent_path(), error), end; !error && it != end; it.increment(error))
        if (it->path().filename().string().starts_with(prefix))
            kept.push_back(it->path());
    if (kept.size() <= GameDataModel::MaxKeptUnreadableCopies)
        return;
    // Oldest first: by the stamp, then by the "-N" of copies made within one second.
    auto order = [&](const fs::path& p) {
        // For "20260102-030405.123456-2" the search from position 9 skips the dash at 8 and finds
        // the last one, giving the stamp and 2. A name without a suffix counts as 1. Comparing N
        // as a number puts "-10" after "-2".
        const std::string rest = p.filename().string().substr(prefix.size());
        const std::size_t dash = rest.find('-', 9); // past the date's own dash
        int n = 1;
        if (dash != std::string::npos)
            n = std::atoi(rest.c_str() + dash + 1);
        return std::make_pair(rest.substr(0, dash), n);
    };
    std::sort(kept.begin(), kept.end(),
              [&](const fs::path& a, const fs::path& b) { return order(a) < order(b); });
    // With 12 copies, i runs over 0 and 1, so the two oldest go and ten stay. The sum avoids
    // subtracting unsigned sizes.
    for (std::size_t i = 0; i + GameDataModel::MaxKeptUnreadableCopies < kept.size(); ++i) {
        fs::remove(kept[i], error);
        Platform::Log::Info("[GameDataModel] removed the oldest kept copy " + kept[i].string());
    }
}

} // namespace

void GameDataModel::LoadSave() {
    const auto directory = JsonFiles::persistentDataPath();
    if (directory)
        Platform::TextFiles::RemoveStaleTemporaries(fs::path(*directory) / PersistentPath);
    if (auto loaded = JsonFiles::LoadAndDeserialize<SaveJson>(PersistentPath)) {
        // Replaces the record as a whole; levels imported from the preferences are not merged in.
        Save = std::move(*loaded);
        return;
    }
    // With no loaded file, an imported record is kept and otherwise progress starts afresh.
    if (!seeded_)
        Save = SaveJson{};
    // A file that is there but unreadable is kept aside under a name of its own, so progress can
    // still be recovered, and a second bad start never replaces the first copy.
    if (directory) {
        const fs::path file = fs::path(*directory) / PersistentPath;
        std::error_code error;
        if (fs::exists(file, error)) {
            const fs::path aside = FreeAsideName(file);
            // Has to happen before the SaveGame below, which writes to this same path.
            fs::rename(file, aside, error);
            if (error) {
                Platform::Log::Warning("[GameDataModel] " + file.string() +
                                       " is unreadable and could not be kept: " + error.message());
            } else {
                Platform::Log::Warning("[GameDataModel] " + file.string() + " is unreadable; kept as " +
                                       aside.string());
                // Trimmed only after a successful rename, so the new copy is counted among the
                // ten.
                TrimKeptCopies(file);
            }
        }
    }
    // Writes the starting record at once, so the next start finds a file and the seed no longer
    // decides.
    SaveGame();
}

} // namespace Marrowfen::Stickwright::Core
