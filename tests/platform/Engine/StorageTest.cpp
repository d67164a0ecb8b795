// Prefs on disk and text assets by name.
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Core/Log.h"
#include "platform/Engine/Application.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/Prefs.h"
#include "platform/Engine/Resources.h"
#include "tests/platform/Engine/EngineFixture.h"

using namespace Platform::Engine;
namespace fs = std::filesystem;

namespace {

class StorageTest : public EngineTests::EngineFixture {
protected:
    // Replaces the file if there is one. The directories come first because std::ofstream doesn't
    // create them, and the temporary stream closes at the end of its statement, so the text can be
    // read back at once.
    void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
};

TEST_F(StorageTest, PrefsSurviveAReloadFromDisk) {
    Prefs::SetInt("attempts", 3);
    Prefs::SetFloat("volume", 0.25f);
    Prefs::SetString("achievements", "first,second");
    Prefs::SetInt("gone", 1);
    // Removed before the save, so the key must not come back from the file.
    Prefs::DeleteKey("gone");
    ASSERT_TRUE(Prefs::Save());
    EXPECT_TRUE(fs::exists(dir_ / "data" / "prefs.json"));
    // A successful save leaves no temporary file beside the real one.
    EXPECT_FALSE(fs::exists(dir_ / "data" / "prefs.json.tmp"));

    // Drops the values in memory, so the getters below have to read the file.
    Prefs::ResetForTests();
    EXPECT_EQ(Prefs::GetInt("attempts"), 3);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Prefs::GetString("achievements"), "first,second");
    EXPECT_FALSE(Prefs::HasKey("gone"));
    // A key of another type gives the default.
    EXPECT_EQ(Prefs::GetInt("volume", -1), -1);
    // Numbers aren't converted either way: a stored int read as a float gives the default too.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("attempts", -1), -1);
    EXPECT_EQ(Prefs::GetString("attempts", "none"), "none");
}

TEST_F(StorageTest, UnsavedPrefsAreLostOnReloadButQuitSavesThem) {
    Prefs::SetInt("k", 1);
    // Replaces what is in memory with what is on disk. Nothing was saved yet, so the key is gone.
    Prefs::Load();
    EXPECT_FALSE(Prefs::HasKey("k"));
    Prefs::SetInt("k", 2);
    // Quitting saves without a call to Save, so the following load finds 2.
    Application::Quit();
    Prefs::Load();
    EXPECT_EQ(Prefs::GetInt("k"), 2);
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("k"));
}

TEST_F(StorageTest, AMalformedPrefsFileIsLoggedAndIgnored) {
    // Written before the first use of Prefs, which is when the file gets read.
    Write(dir_ / "data" / "prefs.json", "{ not json");
    Platform::Log::Capture log;
    EXPECT_EQ(Prefs::GetInt("k", 7), 7);
    EXPECT_TRUE(log.ContainsSubstring("Prefs: ignoring the malformed file"));
    // Refusing the file doesn't block later writes: the save replaces it with one that loads.
    Prefs::SetInt("k", 1);
    EXPECT_TRUE(Prefs::Save());
    Prefs::Load();
    EXPECT_EQ(Prefs::GetInt("k"), 1);
}

TEST_F(StorageTest, PrefsReachTheDiskAtTheEndOfAFrameInWhichTheyChanged) {
    const fs::path file = dir_ / "data" / "prefs.json";
    FrameLoop::Step(1.0 / 60);
    EXPECT_FALSE(fs::exists(file)) << "nothing changed, nothing written";
    Prefs::SetInt("attempts", 4);
    FrameLoop::Step(1.0 / 60);
    ASSERT_TRUE(fs::exists(file));
    // Noted so that a later write by an unchanged frame would show up as a newer time.
    const auto written = fs::last_write_time(file);
    // Without this the getter could answer from memory and prove nothing about the frame's write.
    Prefs::ResetForTests(); // what a killed run's successor reads
    EXPECT_EQ(Prefs::GetInt("attempts"), 4);
    FrameLoop::Step(1.0 / 60);
    EXPECT_EQ(fs::last_write_time(file), written) << "an unchanged frame does not write";
}

TEST_F(StorageTest, PrefsKeepTheFileModeAndClearWhatAKilledWriteLeft) {
    const fs::path file = dir_ / "data" / "prefs.json";
    Write(file, R"({"k":1})");
    // Gives the file narrower rights than usual, which the save further down has to carry over.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    Write(dir_ / "data" / "prefs.json.tmp", "{");
    Write(dir_ / "data" / ".prefs.json.tmp", "{");
    // The first access loads the good file and, in doing so, removes both leftovers.
    EXPECT_EQ(Prefs::GetInt("k"), 1);
    EXPECT_FALSE(fs::exists(dir_ / "data" / "prefs.json.tmp"));
    EXPECT_FALSE(fs::exists(dir_ / "data" / ".prefs.json.tmp"));
    Prefs::SetInt("k", 2);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StorageTest, EditedPrefsOutsideTheGettersTypeGiveTheDefault) {
    // The last value is an array nested 100 levels deep. It makes the whole file unacceptable, so
    // even "max", which fits an int, gives the default.
    Write(dir_ / "data" / "prefs.json",
          R"({"big":5000000000,"huge":18446744073709551615,"low":-2147483649,"max":2147483647,"far":1e300,)"
          R"("deep":)" +
              std::string(100, '[') + std::string(100, ']') + "}");
    Platform::Log::Capture log;
    EXPECT_EQ(Prefs::GetInt("max", -1), -1) << "the whole file is refused";
    EXPECT_TRUE(log.ContainsSubstring("nested deeper"));
    // The same numbers without the nested value, so the file loads and each number is judged by
    // itself.
    Write(dir_ / "data" / "prefs.json",
          R"({"big":5000000000,"huge":18446744073709551615,"low":-2147483649,"max":2147483647,"far":1e300})");
    // Prefs has already read the earlier file, so the new one needs an explicit load.
    Prefs::Load();
    EXPECT_EQ(Prefs::GetInt("big", -1), -1);
    EXPECT_EQ(Prefs::GetInt("huge", -1), -1);
    // One below the smallest 32-bit int, -2147483648, while "max" below is exactly the largest and
    // is accepted.
    EXPECT_EQ(Prefs::GetInt("low", -1), -1);
    EXPECT_EQ(Prefs::GetInt("max", -1), 2147483647);
    // 1e300 is far beyond the largest float, about 3.4e38, and gives the default rather than
    // infinity.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("far", -1), -1);
}

TEST_F(StorageTest, TextAssetsAreFoundByNameWithoutExtension) {
    Write(dir_ / "res" / "puzzles" / "puzzle-1.json", "{\"a\":1}");
    Write(dir_ / "res" / "notes.txt", "hello");
    Write(dir_ / "res" / "bare", "plain");
    // Lies beside the resource directory, where only a name that climbs out with ".." could reach
    // it.
    Write(dir_ / "secret.txt", "outside");
    struct Case {
        const char* name;
        std::optional<std::string> expected;
    };
    // Names are given without an extension: "notes" finds notes.txt, and "bare" finds a file that
    // has none. A name without a file and one leading outside the directory both give nullopt.
    const Case cases[] = {
        {"puzzles/puzzle-1", "{\"a\":1}"},  {"notes", "hello"},          {"bare", "plain"},
        {"puzzles/puzzle-2", std::nullopt}, {"../secret", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Resources::LoadText(c.name), c.expected);
    }
}

TEST_F(StorageTest, DataPathOverrideIsCreatedOnFirstUse) {
    // Neither level exists yet; both do once PersistentDataPath has returned.
    fs::path custom = dir_ / "custom" / "nested";
    Application::SetPersistentDataPath(custom);
    EXPECT_EQ(Application::PersistentDataPath(), custom);
    EXPECT_TRUE(fs::is_directory(custom));
}

} // namespace
