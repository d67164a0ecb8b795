#include "foundation/files/JsonFiles.h"
#include "foundation/files/AndroidPersistentDataPathUtils.h"
#include "foundation/files/PersistentDataPathSolver.h"
#include "platform/Core/Log.h"
#include "platform/Services/AndroidBridge/DesktopAndroidBridge.h"
#include "platform/Services/AndroidBridge/FakeAndroidBridge.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace Marrowfen::Foundation::Files;
using namespace Platform::Services::AndroidBridge;
namespace fs = std::filesystem;

namespace {

struct Note {
    std::string text;
    int count = 0;
    bool operator==(const Note&) const = default;
};
void to_json(nlohmann::ordered_json& j, const Note& n) {
    j = {{"text", n.text}, {"count", n.count}};
}
void from_json(const nlohmann::ordered_json& j, Note& n) {
    j.at("text").get_to(n.text);
    j.at("count").get_to(n.count);
}

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Log::SetStderrEnabled(false);
        PersistentDataPathSolver::Environment env;
        env.androidBridge = std::make_shared<DesktopAndroidBridge>();
        env.defaultDataPath = dir.Path().string();
        env.isEditor = true;
        PersistentDataPathSolver::SetEnvironment(env);
    }
    void TearDown() override {
        PersistentDataPathSolver::ResetCaches();
        Platform::Log::SetStderrEnabled(true);
    }
    TestSupport::TempDir dir;
};

} // namespace

TEST_F(FilesTest, SaveAndLoadRoundTripWithTheWritersText) {
    const Note note{"hello", 3};
    JsonFiles::Save(note, "note.json");
    EXPECT_EQ(Read(dir / "note.json"), R"({"text":"hello","count":3})");
    EXPECT_EQ(JsonFiles::LoadAndDeserialize<Note>("note.json"), note);

    // Over a longer file no old bytes remain, and no temporary file is left.
    std::ofstream(dir / "long.json") << std::string(500, 'x');
    JsonFiles::Save(note, "long.json");
    EXPECT_EQ(Read(dir / "long.json"), R"({"text":"hello","count":3})");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 2);
}

TEST_F(FilesTest, FailuresAreLoggedAndGiveNoRecord) {
    struct Case {
        const char* name;
        std::optional<std::string> content; // none: no file
        const char* line;
    };
    const Case cases[] = {
        {"missing", std::nullopt, "No such file: "},
        {"empty", "", "LoadAndDeserializeFull: file is empty"},
        {"not json", "{oops", "Deserialize: "},
        {"wrong type", R"({"text":1,"count":2})", "Deserialize: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir / "n.json");
        if (c.content)
            std::ofstream(dir / "n.json") << *c.content;
        Platform::Log::Capture log;
        EXPECT_FALSE(JsonFiles::LoadAndDeserialize<Note>("n.json"));
        EXPECT_TRUE(log.ContainsSubstring(c.line));
    }
    Platform::Log::Capture log;
    EXPECT_FALSE(JsonFiles::LoadAndDeserialize<Note>(""));
    EXPECT_FALSE(JsonFiles::SafeWrite("", "x"));
    EXPECT_FALSE(JsonFiles::SafeWrite((dir / "n.json").string(), std::optional<std::string>()));
    EXPECT_FALSE(JsonFiles::SafeWriteToFile(Note{}, ""));
    EXPECT_EQ(log.Texts(Platform::Log::Level::Error),
              (std::vector<std::string>{"LoadAndDeserialize: path is null or empty",
                                        "SafeWrite: path is null or empty", "SafeWrite: content is null",
                                        "SafeWriteToFile: path is null or empty"}));
}

TEST_F(FilesTest, NullRecordWritesAnEmptyFile) {
    Platform::Log::Capture log;
    JsonFiles::Save(std::optional<Note>(), "null.json");
    EXPECT_TRUE(log.Contains("Serialize: object is null"));
    EXPECT_EQ(Read(dir / "null.json"), "");
    EXPECT_FALSE(JsonFiles::LoadAndDeserialize<Note>("null.json"));
}

TEST_F(FilesTest, FailedWriteLeavesTheOldFileWhole) {
    JsonFiles::Save(Note{"old", 1}, "keep.json");
    // The rename cannot replace a directory, so the write fails after the temporary is written.
    fs::create_directory(dir / "blocked.json");
    std::ofstream(dir / "blocked.json" / "inside") << "x";
    EXPECT_FALSE(JsonFiles::SafeWrite((dir / "blocked.json").string(), "new"));
    EXPECT_FALSE(JsonFiles::SafeWrite((dir / "no-such-dir" / "keep.json").string(), "new"));
    EXPECT_EQ(Read(dir / "keep.json"), R"({"text":"old","count":1})");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 2);
}

TEST_F(FilesTest, AssetTextParsesDirectly) {
    Platform::Log::Capture log;
    EXPECT_EQ(JsonFiles::LoadAndDeserializeFromAsset<Note>(std::string(R"({"text":"a","count":1})")),
              (Note{"a", 1}));
    EXPECT_FALSE(JsonFiles::LoadAndDeserializeFromAsset<Note>(std::nullopt));
    EXPECT_TRUE(log.Contains("LoadAndDeserializeFromAsset: textAsset is null or empty"));
}

TEST_F(FilesTest, EditorDataDirectoryIsTheDefaultPath) {
    EXPECT_EQ(PersistentDataPathSolver::persistentDataPath(), dir.Path().string());
    EXPECT_EQ(PersistentDataPathSolver::persistentDataPaths(),
              (std::vector<std::string>{dir.Path().string(), dir.Path().string()}));
}

TEST_F(FilesTest, DeviceCandidatesInOrder) {
    // A device tree under the temporary root: only some parents exist.
    const std::string id = "com.example.game";
    const fs::path root = dir / "device";
    fs::create_directories(root / "data" / "data" / id); // files/ created
    fs::create_directories(root / "storage" / "sdcard1" / "Android" / "data" / id / "files"); // exists
    fs::create_directories(dir / "default");

    auto bridge = std::make_shared<FakeAndroidBridge>();
    bridge->failCalls = true; // the Android call fails
    PersistentDataPathSolver::Environment env{bridge,       (dir / "default").string(), id, false, true,
                                              root.string()};
    PersistentDataPathSolver::SetEnvironment(env);

    Platform::Log::Capture log;
    const auto& paths = PersistentDataPathSolver::persistentDataPaths();
    const std::vector<std::string> expected{(root / "data/data" / id / "files").string(),
                                            (root / "storage/sdcard1/Android/data" / id / "files").string(),
                                            (dir / "default").string()};
    EXPECT_EQ(paths, expected);
    EXPECT_TRUE(log.Contains("creating directory: " + expected[0]));
    EXPECT_FALSE(fs::exists(root / "storage" / "emulated")); // a missing parent is never created
    EXPECT_EQ(PersistentDataPathSolver::persistentDataPath(), expected[0]);
    EXPECT_EQ(bridge->LiveObjects(), 0u);
}

TEST_F(FilesTest, AndroidFilesDirectories) {
    FakeAndroidBridge bridge;
    bridge.filesDir = "/data/user/0/app/files";
    EXPECT_EQ(AndroidPersistentDataPathUtils::GetInternalDataPath(bridge, false), "/data/user/0/app/files");
    EXPECT_EQ(AndroidPersistentDataPathUtils::GetInternalDataPath(bridge, true), "");
    Platform::Log::Capture log;
    EXPECT_EQ(AndroidPersistentDataPathUtils::GetExternalDataPath(bridge, false),
              "/data/data/*** YOUR PACKAGE NAME ***/files");
    EXPECT_TRUE(log.Contains("Using fallback path"));
    EXPECT_EQ(bridge.LiveObjects(), 0u);
    EXPECT_EQ(bridge.Calls().front(), "getFilesDir ()Ljava/io/File;");
    DesktopAndroidBridge desktop;
    EXPECT_EQ(AndroidPersistentDataPathUtils::GetInternalDataPath(desktop, false), "");
}
