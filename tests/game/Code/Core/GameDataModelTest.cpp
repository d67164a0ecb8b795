/*
 * Exercises the progress model against real files in a temporary directory: what a start makes of
 * a missing, readable or damaged save, how progress is written back, and how the debug options
 * reach the model. Constructing a GameDataModel loads save.json or, when there is no usable one,
 * writes a fresh record at once, seeded from the legacy preferences where they can be read. Tests
 * therefore arrange the file or the fake bridge first, construct the model, and then compare Save
 * with what is on disk. A second model built in the same directory stands for the next start of
 * the game.
 */
#include "game/Code/Core/GameDataModel.h"
#include "foundation/files/PersistentDataPathSolver.h"
#include "platform/Core/Log.h"
#include "platform/Services/AndroidBridge/DesktopAndroidBridge.h"
#include "platform/Services/AndroidBridge/FakeAndroidBridge.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

using namespace Marrowfen::Stickwright::Core;
using Marrowfen::Foundation::Files::PersistentDataPathSolver;
using namespace Platform::Services::AndroidBridge;
namespace fs = std::filesystem;

namespace {

// A missing file gives nullopt and an empty file gives an empty string, so that a comparison can
// tell them apart. Streaming an empty buffer sets the fail bit on the string stream, but str()
// still returns the empty text.
std::optional<std::string> ReadFile(const fs::path& path) {
    if (!fs::exists(path))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is flushed and closed on return, so a model constructed right after the call reads
// the whole text.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

SaveJson Record(int shapes, int numbers, std::map<std::string, int> resources = {},
                std::set<std::string> unlocked = {}) {
    SaveJson s;
    s.ShapesLevel = shapes;
    s.NumbersLevel = numbers;
    s.resources = std::move(resources);
    s.unlocked = std::move(unlocked);
    return s;
}

class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Log::SetStderrEnabled(false);
        // The model takes its save path from this process-wide environment, so it has to be set
        // before a model is constructed. TearDown drops the caches, or a later test could go on
        // using this test's removed directory.
        PersistentDataPathSolver::Environment env;
        env.androidBridge = std::make_shared<DesktopAndroidBridge>();
        env.defaultDataPath = dir.Path().string();
        env.isPlaying = false;
        PersistentDataPathSolver::SetEnvironment(env);
    }
    void TearDown() override {
        PersistentDataPathSolver::ResetCaches();
        Platform::Log::SetStderrEnabled(true);
    }
    fs::path SavePath() const { return dir / "save.json"; }
    fs::path AsidePath() const { return dir / "save.json.unreadable"; }
    // The prefix ends in a dash, so the plain save.json.unreadable is not counted. A directory
    // iterator promises no order, hence the sort.
    std::vector<fs::path> StampedCopies() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            if (entry.path().filename().string().starts_with("save.json.unreadable-"))
                found.push_back(entry.path());
        std::sort(found.begin(), found.end());
        return found;
    }

    // Desktop: no legacy values.
    GameDataModel Model() { return GameDataModel({std::make_shared<DesktopAndroidBridge>(), false}); }

    TestSupport::TempDir dir;
};

} // namespace

// Crosses the file states with three legacy states to check one precedence: a readable file wins,
// otherwise the legacy levels seed the record, and in the editor or without legacy values it
// starts at zero. With legacy levels 25 and 3, the partial file still loads as 7 and 0, while the
// empty file loads as 25 and 3.
TEST_F(ProgressTest, StartUpMatrix) {
    enum class Legacy { Present, Absent, Editor };
    struct FileCase {
        const char* name;
        std::optional<std::string> content;
        std::optional<SaveJson> fileRecord; // what a readable file holds
        // Kept apart from fileRecord because a missing file has no record either, yet leaves
        // nothing to set aside.
        bool unreadable;
    };
    const std::string valid =
        R"({"resources":{"coins":5},"ShapesLevel":12,"NumbersLevel":4,"unlocked":["Shapes_00013"]})";
    // Levels are clamped even when they do not fit an int: 4294967297 is 2^32 + 1 and would become
    // 1 if cut to 32 bits, but must load as 160. 18446744073709551615 would become -1 if taken as
    // a signed 64-bit value and clamp to 0 instead of 160. Counters are not clamped: 5000000000 or
    // 1.5 makes the whole file unreadable, so the valid ShapesLevel 3 beside the large counter is
    // not used either.
    const FileCase files[] = {
        {"no file", std::nullopt, std::nullopt, false},
        {"valid", valid, Record(12, 4, {{"coins", 5}}, {"Shapes_00013"}), false},
        {"empty", "", std::nullopt, true},
        {"corrupt", "{\"ShapesLevel\":1", std::nullopt, true},
        {"wrong type", R"({"ShapesLevel":"twelve"})", std::nullopt, true},
        {"partial", R"({"ShapesLevel":7})", Record(7, 0), false},
        {"out of range levels", R"({"ShapesLevel":500,"NumbersLevel":-3})", Record(160, 0), false},
        {"levels past 32 bits", R"({"ShapesLevel":4294967297,"NumbersLevel":-4294967297})", Record(160, 0),
         false},
        {"level past 64 bits", R"({"ShapesLevel":18446744073709551615})", Record(160, 0), false},
        {"counter past 32 bits", R"({"resources":{"coins":5000000000},"ShapesLevel":3})", std::nullopt, true},
        {"fractional counter", R"({"resources":{"coins":1.5}})", std::nullopt, true},
        {"deeply nested", std::string(5000, '[') + std::string(5000, ']'), std::nullopt, true},
    };
    for (const auto& file : files) {
        for (Legacy legacy : {Legacy::Present, Legacy::Absent, Legacy::Editor}) {
            SCOPED_TRACE(std::string(file.name) + " / legacy " +
                         (legacy == Legacy::Present  ? "present"
                          : legacy == Legacy::Absent ? "absent"
                                                     : "editor"));
            // The rounds share one directory. Without this, the second round of the "no file" case
            // would load the record that the first one wrote.
            fs::remove(SavePath());
            fs::remove(AsidePath());
            WriteFile(AsidePath(), "older copy");
            if (file.content)
                WriteFile(SavePath(), *file.content);

            auto bridge = std::make_shared<FakeAndroidBridge>();
            // The editor rounds get the same preferences as the present ones, so their zero levels
            // come from the flag and not from missing values.
            if (legacy != Legacy::Absent)
                bridge->sharedPreferences["stickwright"] = {{"CURRENT_LEVEL", 25},
                                                            {"CURRENT_LEVEL_NUMBERS", 3}};
            Platform::Log::Capture log;
            GameDataModel model({bridge, legacy == Legacy::Editor});

            const SaveJson seeded = legacy == Legacy::Present ? Record(25, 3) : Record(0, 0);
            const SaveJson expected = file.fileRecord ? *file.fileRecord : seeded;
            EXPECT_EQ(model.Save, expected);
            // Bridge objects taken during the import must be released by the time the constructor
            // returns, whether or not an import took place.
            EXPECT_EQ(bridge->LiveObjects(), 0u);

            const auto written = ReadFile(SavePath());
            ASSERT_TRUE(written);
            if (file.fileRecord) {
                EXPECT_EQ(*written, *file.content); // a readable file is not rewritten
            } else {
                // Reading the new file back shows that the seeded record reached the disk during
                // construction and not just the memory of the model.
                auto reread = nlohmann::ordered_json::parse(*written).get<SaveJson>();
                EXPECT_EQ(reread, expected);
            }
            // The copy kept by an earlier start is never replaced; this start's gets a name of its own.
            EXPECT_EQ(ReadFile(AsidePath()), std::optional<std::string>("older copy"));
            const auto stamped = StampedCopies();
            if (file.unreadable) {
                ASSERT_EQ(stamped.size(), 1u);
                EXPECT_EQ(ReadFile(stamped.front()), file.content);
                EXPECT_TRUE(log.ContainsSubstring("kept as " + stamped.front().string()));
            } else {
                EXPECT_TRUE(stamped.empty());
            }
            // Cleared so that the next round can again expect exactly one stamped copy.
            for (const auto& copy : stamped)
                fs::remove(copy);
        }
    }
}

TEST_F(ProgressTest, FirstStartWritesTheFreshRecordAtOnce) {
    Platform::Log::Capture log;
    auto model = Model();
    // No SaveGame call comes before this: the constructor itself writes the file, with empty
    // containers written out and not left away.
    EXPECT_EQ(
        ReadFile(SavePath()),
        std::optional<std::string>(R"({"resources":{},"ShapesLevel":0,"NumbersLevel":0,"unlocked":[]})"));
    EXPECT_TRUE(log.Contains("GameDataModel constructor called"));
}

// The top-level keys keep the order of the record, while resource names and unlocked ids come out
// sorted: "coins" and then "a" go in, "a" and then "coins" come out. Whole bytes are compared, so
// a change of spacing or key order fails here too.
TEST_F(ProgressTest, SavedFileBytesKeepKeyOrderCompact) {
    auto model = Model();
    model.Save = Record(12, 3, {{"coins", 5}, {"a", -1}}, {"Shapes_00013", "Numbers_00002"});
    model.SaveGame();
    EXPECT_EQ(
        ReadFile(SavePath()),
        std::optional<std::string>(R"({"resources":{"a":-1,"coins":5},"ShapesLevel":12,"NumbersLevel":3,)"
                                   R"("unlocked":["Numbers_00002","Shapes_00013"]})"));
    // No temporary file is left beside it.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1);
}

// Completing a level at or past the saved one raises the saved level by exactly one and stops at
// the total of the mode. Saved 3 and completed 7 gives 4, not 8; saved 160 and completed 160 stays
// at 160 but is still written. A completed level below the saved one changes nothing and writes no
// file.
TEST_F(ProgressTest, OnCompleteLevelAdvancesByOneFromTheSavedLevel) {
    struct Case {
        ModeSelectorType mode;
        int saved, completed, expected;
        bool written;
    };
    const Case cases[] = {
        {ModeSelectorType::Shapes, 10, 4, 10, false},     {ModeSelectorType::Shapes, 10, 10, 11, true},
        {ModeSelectorType::Shapes, 3, 7, 4, true},        {ModeSelectorType::Shapes, 159, 159, 160, true},
        {ModeSelectorType::Shapes, 160, 160, 160, true},  {ModeSelectorType::Numbers, 5, 5, 6, true},
        {ModeSelectorType::Numbers, 439, 439, 440, true}, {ModeSelectorType::Numbers, 440, 0, 440, false},
        {ModeSelectorType::Numbers, 2, 1, 2, false},
    };
    auto model = Model();
    for (const auto& c : cases) {
        SCOPED_TRACE(ModeSelectorTypeName(c.mode) + " saved " + std::to_string(c.saved) + " completed " +
                     std::to_string(c.completed));
        model.Mode = c.mode;
        model.Save = SaveJson{};
        (c.mode == ModeSelectorType::Shapes ? model.Save.ShapesLevel : model.Save.NumbersLevel) = c.saved;
        // The assignments above change memory only, so after this removal the file exists again
        // only if OnCompleteLevel saved it.
        fs::remove(SavePath());
        model.OnCompleteLevel(c.completed);
        EXPECT_EQ(model.PlayerLevel(), c.expected);
        EXPECT_EQ(fs::exists(SavePath()), c.written);
    }
}

// The message has to be built before the increment; afterwards the saved level would read 4.
TEST_F(ProgressTest, ShapesCompletionLogsTheSavedLevelBeforeTheChange) {
    auto model = Model();
    model.Save.ShapesLevel = 3;
    Platform::Log::Capture log;
    model.OnCompleteLevel(3);
    EXPECT_TRUE(log.Contains("levelNumber = 3 Save.ShapesLevel = 3"));
}

// Values are clamped to 0 to 160 for shapes and 0 to 440 for numbers, and the file is written even
// when the stored level does not change: -5 becomes 0, which a fresh record already holds, and a
// save still follows.
TEST_F(ProgressTest, DebugLevelSettersClampAndSave) {
    struct Case {
        bool shapes;
        int value, stored;
    };
    auto model = Model();
    for (const Case& c : {Case{true, -5, 0}, Case{true, 1000, 160}, Case{true, 42, 42},
                          Case{false, 1000, 440}, Case{false, -1, 0}}) {
        SCOPED_TRACE(c.value);
        fs::remove(SavePath());
        c.shapes ? model.SetShapesLevel(c.value) : model.SetNumbersLevel(c.value);
        EXPECT_EQ(c.shapes ? model.Save.ShapesLevel : model.Save.NumbersLevel, c.stored);
        EXPECT_TRUE(fs::exists(SavePath()));
    }
}

// An id is the mode name, an underscore and CurrentLevel plus one, padded to at least five digits.
// Level 11 gives Shapes_00012, and 99999 gives Shapes_100000, which grows wider instead of being
// cut. The level is not checked against the total of 160.
TEST_F(ProgressTest, LevelIdsAndModeDependentValues) {
    struct Case {
        ModeSelectorType mode;
        int level;
        const char* id;
        int total;
    };
    auto model = Model();
    for (const Case& c : {Case{ModeSelectorType::Shapes, 0, "Shapes_00001", 160},
                          Case{ModeSelectorType::Shapes, 11, "Shapes_00012", 160},
                          Case{ModeSelectorType::Numbers, 99, "Numbers_00100", 440},
                          Case{ModeSelectorType::Numbers, 439, "Numbers_00440", 440},
                          Case{ModeSelectorType::Shapes, 99999, "Shapes_100000", 160}}) {
        SCOPED_TRACE(c.id);
        model.Mode = c.mode;
        model.CurrentLevel = c.level;
        EXPECT_EQ(model.LevelId(), c.id);
        EXPECT_EQ(model.TotalPuzzlesNumber(), c.total);
    }
    // A value that is neither Shapes nor Numbers must throw in each mode-dependent method and not
    // fall through to the counter or total of one of the modes.
    model.Mode = static_cast<ModeSelectorType>(2);
    EXPECT_THROW(model.LevelId(), Platform::ArgumentOutOfRangeError);
    EXPECT_THROW(model.PlayerLevel(), Platform::ArgumentOutOfRangeError);
    EXPECT_THROW(model.TotalPuzzlesNumber(), Platform::ArgumentOutOfRangeError);
    EXPECT_THROW(model.OnCompleteLevel(0), Platform::ArgumentOutOfRangeError);
}

// Unlock changes the record in memory, and an id given twice is stored once. Nothing saves between
// the first model's constructor and the second model, so the second one finds the empty list
// written at the first start.
TEST_F(ProgressTest, UnlockedSolutionReachesTheFileOnlyWithTheNextSave) {
    auto model = Model();
    model.CurrentLevel = 4;
    model.Save.Unlock(model.LevelId());
    model.Save.Unlock(model.LevelId());
    EXPECT_TRUE(model.IsSolutionOpen());
    EXPECT_EQ(model.Save.unlocked.size(), 1u);
    EXPECT_EQ(Model().Save.unlocked.size(), 0u); // a new start reads the file, which lacks it
}

// A counter that was not set counts as 0, which is enough for a need of 0 but is not "any".
// HasEnough includes the limit itself, so 2 hints cover a need of 2 but not of 3.
TEST_F(ProgressTest, ResourceCounters) {
    SaveJson s;
    s.Set("hints", 2);
    s.Set("zero", 0);
    EXPECT_TRUE(s.HasEnough("hints", 2));
    EXPECT_FALSE(s.HasEnough("hints", 3));
    EXPECT_TRUE(s.HasEnough("missing", 0));
    EXPECT_TRUE(s.HasAny("hints"));
    EXPECT_FALSE(s.HasAny("zero"));
    EXPECT_FALSE(s.HasAny("missing"));
}

// Makes three starts more than the bound, each on a broken file with its own text, so that the
// surviving copies can be told apart by content. Each start puts a fresh record in place of the
// broken save, which is why the file is broken again in every round. Texts 0, 1 and 2 must be gone
// at the end.
TEST_F(ProgressTest, EveryUnreadableStartKeepsItsOwnCopyUpToTheBound) {
    std::vector<std::string> contents;
    for (std::size_t i = 0; i < GameDataModel::MaxKeptUnreadableCopies + 3; ++i) {
        contents.push_back("{broken " + std::to_string(i));
        WriteFile(SavePath(), contents.back());
        Platform::Log::Capture log;
        auto model = Model();
        EXPECT_EQ(model.Save, Record(0, 0));
    }
    const auto kept = StampedCopies();
    ASSERT_EQ(kept.size(), GameDataModel::MaxKeptUnreadableCopies);
    std::set<std::string> keptTexts;
    for (const auto& copy : kept)
        keptTexts.insert(*ReadFile(copy));
    // The newest copies stay, the oldest went.
    for (std::size_t i = 0; i < contents.size(); ++i)
        EXPECT_EQ(keptTexts.count(contents[i]), i >= 3 ? 1u : 0u) << contents[i];
}

// A save has to land in the file the link points to. Renaming a new file over save.json itself
// would replace the link and leave the real file at level 2, and a newly created file could also
// lose the owner-only permissions.
TEST_F(ProgressTest, SavingKeepsTheFileModeAndWritesThroughALink) {
    fs::create_directory(dir / "real");
    WriteFile(dir / "real" / "save.json", R"({"ShapesLevel":2})");
    fs::permissions(dir / "real" / "save.json", fs::perms::owner_read | fs::perms::owner_write);
    // The target is relative, so it is resolved from the directory that holds the link and not
    // from the working directory.
    fs::create_symlink(fs::path("real") / "save.json", SavePath());
    // A write left half done by a kill in an earlier run, under today's and older names.
    WriteFile(dir / "real" / ".save.json.tmp", "{\"Shapes");
    WriteFile(dir / "real" / ".save.json.5f3a9c.tmp", "{");

    auto model = Model();
    EXPECT_EQ(model.Save, Record(2, 0));
    // Checked before the first save, so it is the start itself that clears leftovers, and it does
    // so beside the real file and not beside the link.
    EXPECT_FALSE(fs::exists(dir / "real" / ".save.json.tmp"));
    EXPECT_FALSE(fs::exists(dir / "real" / ".save.json.5f3a9c.tmp"));
    model.OnCompleteLevel(2);

    EXPECT_TRUE(fs::is_symlink(SavePath()));
    // fs::status follows the link, and the mask keeps just the read, write and execute bits for
    // the comparison.
    const auto perms = fs::status(dir / "real" / "save.json").permissions();
    EXPECT_EQ(perms & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    const auto written = ReadFile(dir / "real" / "save.json");
    ASSERT_TRUE(written);
    EXPECT_NE(written->find("\"ShapesLevel\":3"), std::string::npos);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir / "real"))
        ++entries;
    EXPECT_EQ(entries, 1u); // no temporary file is left beside it
}

// A failed import must not stop the start. The first bridge holds level 25 but its calls fail, so
// the record falls back to zero levels and the log says why; the desktop bridge has no legacy
// values and ends with the same record.
TEST_F(ProgressTest, LegacyImportNeverThrows) {
    auto broken = std::make_shared<FakeAndroidBridge>();
    broken->sharedPreferences["stickwright"] = {{"CURRENT_LEVEL", 25}};
    broken->failCalls = true;
    Platform::Log::Capture log;
    // An optional lets the constructor run inside the no-throw check and lets the second emplace
    // replace the first model.
    std::optional<GameDataModel> model;
    EXPECT_NO_THROW(model.emplace(GameDataModel::Environment{broken, false}));
    EXPECT_EQ(model->Save, Record(0, 0));
    EXPECT_TRUE(log.ContainsSubstring("legacy preferences could not be read"));

    // Otherwise the second start would load the record saved by the first and have no reason to
    // import.
    fs::remove(SavePath());
    auto desktop = std::make_shared<DesktopAndroidBridge>();
    EXPECT_NO_THROW(model.emplace(GameDataModel::Environment{desktop, false}));
    EXPECT_EQ(model->Save, Record(0, 0));
}

#include "game/Code/Core/DebugConsoleOptions.h"

// The options ask the callback for the model when they are used, so they can be created before it
// exists. A callback that throws counts as no model: the getter gives 0, and the setter changes
// nothing and raises no event.
TEST_F(ProgressTest, DebugConsoleOptionsReachTheModelWhenThereIsOne) {
    std::shared_ptr<GameDataModel> model;
    DebugConsoleOptions options([&]() -> std::shared_ptr<GameDataModel> {
        if (!model)
            throw Platform::InvalidOperationError("no resolver");
        return model;
    });
    std::vector<std::string> changed;
    auto sub = options.PropertyChanged.Subscribe([&](const std::string& name) { changed.push_back(name); });
    EXPECT_EQ(options.ShapesLevel(), 0);
    options.SetShapesLevel(5); // nothing without a model
    EXPECT_TRUE(changed.empty());

    // The callback captured this variable by reference, so assigning it is enough to connect the
    // options already built.
    model = std::make_shared<GameDataModel>(Model());
    options.SetShapesLevel(1000);
    options.SetNumbersLevel(12);
    EXPECT_EQ(options.ShapesLevel(), 160);
    EXPECT_EQ(options.NumbersLevel(), 12);
    EXPECT_EQ(changed, (std::vector<std::string>{"ShapesLevel", "NumbersLevel"}));
    EXPECT_EQ(Model().Save, Record(160, 12)); // saved
}
