/*
 * Runs JSON saving and loading, and the choice of the data directory, against a temporary folder.
 * Plain file names are resolved through the path solver, so SetUp points its environment at that
 * folder and the device tests install another environment over it. Failed loads and writes are
 * expected to return an empty or false result and not to throw, so the tests pair that result with
 * the log line that gives the reason. Files are also read back as raw bytes, and the folder's
 * entries are counted or listed to detect leftovers.
 */
#include "foundation/files/JsonFiles.h"
#include "foundation/files/AndroidPersistentDataPathUtils.h"
#include "foundation/files/PersistentDataPathSolver.h"
#include "platform/Core/Log.h"
#include "platform/Core/TextFiles.h"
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
// ordered_json keeps insertion order, so "text" comes before "count" in the exact strings the
// tests compare.
void to_json(nlohmann::ordered_json& j, const Note& n) {
    j = {{"text", n.text}, {"count", n.count}};
}
// at throws on a missing key and get_to on a wrong type. A number in "text" therefore ends in the
// "Deserialize: " failure the tests expect.
void from_json(const nlohmann::ordered_json& j, Note& n) {
    j.at("text").get_to(n.text);
    j.at("count").get_to(n.count);
}

// Reads in binary mode so that the comparison sees the bytes as stored. A file that cannot be
// opened also gives an empty string.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Many tests provoke errors on purpose, so their output is kept off stderr until TearDown
        // turns it back on.
        Platform::Log::SetStderrEnabled(false);
        PersistentDataPathSolver::Environment env;
        env.androidBridge = std::make_shared<DesktopAndroidBridge>();
        env.defaultDataPath = dir.Path().string();
        env.isEditor = true;
        PersistentDataPathSolver::SetEnvironment(env);
    }
    void TearDown() override {
        // Cached paths would still name this test's temporary folder after it is gone.
        PersistentDataPathSolver::ResetCaches();
        Platform::Log::SetStderrEnabled(true);
    }
    // Created anew for each test before SetUp and destroyed after TearDown, so the solver's
    // environment can refer to it for the whole test.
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
    // The record takes 26 bytes, so overwriting in place without truncating would leave 474 of the
    // x characters behind it.
    JsonFiles::Save(note, "long.json");
    EXPECT_EQ(Read(dir / "long.json"), R"({"text":"hello","count":3})");
    // The two entries are note.json and long.json; a leftover temporary file would be a third.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 2);
}

TEST_F(FilesTest, FailuresAreLoggedAndGiveNoRecord) {
    struct Case {
        const char* name;
        // An absent value and an empty string are different cases: the first creates no file, the
        // second a file of zero bytes.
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
        // Removes the file of the previous case, so that each case starts from its own content or
        // from none.
        fs::remove(dir / "n.json");
        if (c.content)
            std::ofstream(dir / "n.json") << *c.content;
        // The capture is opened per case, so a matching line cannot come from an earlier one.
        Platform::Log::Capture log;
        EXPECT_FALSE(JsonFiles::LoadAndDeserialize<Note>("n.json"));
        EXPECT_TRUE(log.ContainsSubstring(c.line));
    }
    Platform::Log::Capture log;
    EXPECT_FALSE(JsonFiles::LoadAndDeserialize<Note>(""));
    EXPECT_FALSE(JsonFiles::SafeWrite("", "x"));
    EXPECT_FALSE(JsonFiles::SafeWrite((dir / "n.json").string(), std::optional<std::string>()));
    EXPECT_FALSE(JsonFiles::SafeWriteToFile(Note{}, ""));
    // The exact list shows that each of the four calls logs a single error, in call order. An
    // absent content is refused even though the path is usable.
    EXPECT_EQ(log.Texts(Platform::Log::Level::Error),
              (std::vector<std::string>{"LoadAndDeserialize: path is null or empty",
                                        "SafeWrite: path is null or empty", "SafeWrite: content is null",
                                        "SafeWriteToFile: path is null or empty"}));
}

TEST_F(FilesTest, NullRecordWritesAnEmptyFile) {
    Platform::Log::Capture log;
    // Saving an absent record still writes: the file ends up empty, and loading it then gives no
    // record.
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
    // The parent folder does not exist here, and the write fails instead of creating it.
    EXPECT_FALSE(JsonFiles::SafeWrite((dir / "no-such-dir" / "keep.json").string(), "new"));
    EXPECT_EQ(Read(dir / "keep.json"), R"({"text":"old","count":1})");
    // Only keep.json and blocked.json remain, so the write that failed at the rename also removed
    // its temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 2);
}

TEST_F(FilesTest, AssetTextParsesDirectly) {
    Platform::Log::Capture log;
    EXPECT_EQ(JsonFiles::LoadAndDeserializeFromAsset<Note>(std::string(R"({"text":"a","count":1})")),
              (Note{"a", 1}));
    // An absent asset is reported by its own message, before any parsing.
    EXPECT_FALSE(JsonFiles::LoadAndDeserializeFromAsset<Note>(std::nullopt));
    EXPECT_TRUE(log.Contains("LoadAndDeserializeFromAsset: textAsset is null or empty"));
}

TEST_F(FilesTest, EditorDataDirectoryIsTheDefaultPath) {
    EXPECT_EQ(PersistentDataPathSolver::persistentDataPath(), dir.Path().string());
    // In the editor the list holds the default path twice, so callers that read a second entry
    // still find one.
    EXPECT_EQ(PersistentDataPathSolver::persistentDataPaths(),
              (std::vector<std::string>{dir.Path().string(), dir.Path().string()}));
}

TEST_F(FilesTest, DeviceCandidatesInOrder) {
    // A device tree under the temporary root: only some parents exist.
    const std::string id = "com.example.game";
    const fs::path root = dir / "device";
    // The app's folder exists but its "files" subfolder does not, which is the case where the
    // solver creates the last level itself.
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
    // The internal folder comes first, then the existing card folder, and the default path last.
    // The emulated storage is left out because its parents are absent.
    const std::vector<std::string> expected{(root / "data/data" / id / "files").string(),
                                            (root / "storage/sdcard1/Android/data" / id / "files").string(),
                                            (dir / "default").string()};
    EXPECT_EQ(paths, expected);
    EXPECT_TRUE(log.Contains("creating directory: " + expected[0]));
    EXPECT_FALSE(fs::exists(root / "storage" / "emulated")); // a missing parent is never created
    EXPECT_EQ(PersistentDataPathSolver::persistentDataPath(), expected[0]);
    // Object handles must be released even though the bridge call failed.
    EXPECT_EQ(bridge->LiveObjects(), 0u);
}

TEST_F(FilesTest, DesktopPlayingNeverProbesTheAndroidCandidates) {
    const std::string id = "com.example.game";
    const fs::path root = dir / "device";
    // Folders that happen to exist on a desktop under the Android names.
    fs::create_directories(root / "storage" / "emulated" / "0" / "Android" / "data" / id / "files");
    // Both folders would qualify as candidates on a device. With the desktop bridge they have to
    // be ignored, so the list may hold nothing but the default path.
    fs::create_directories(root / "data" / "data" / id / "files");
    fs::create_directories(dir / "default");
    PersistentDataPathSolver::Environment env{
        std::make_shared<DesktopAndroidBridge>(), (dir / "default").string(), id, false, true, root.string()};
    PersistentDataPathSolver::SetEnvironment(env);
    EXPECT_EQ(PersistentDataPathSolver::persistentDataPath(), (dir / "default").string());
    for (const auto& path : PersistentDataPathSolver::persistentDataPaths())
        EXPECT_EQ(path, (dir / "default").string());
}

TEST_F(FilesTest, ReadsTheEncodingFromTheByteOrderMark) {
    const std::string json = R"({"text":"Ключ ✓ 𝄞","count":3})";
    // Re-encodes the JSON text as UTF-16 in the chosen byte order, starting with the matching byte
    // order mark. The UTF-8 input is assumed to be well formed, as no continuation byte is
    // checked.
    auto utf16 = [&](bool big) {
        std::string out = big ? "\xFE\xFF" : "\xFF\xFE";
        std::u32string cps;
        for (std::size_t i = 0; i < json.size();) { // decode the UTF-8 literal
            auto c = static_cast<unsigned char>(json[i]);
            // The lead byte gives the sequence length, and the mask keeps its payload bits. For
            // the bytes D0 9A, n is 2, the mask is 0x1F, and (0x10 << 6) | 0x1A gives U+041A.
            int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            char32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
            for (int k = 1; k < n; ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(json[i + k]) & 0x3F);
            cps.push_back(cp);
            i += static_cast<std::size_t>(n);
        }
        auto unit = [&](char16_t u) {
            // Big-endian writes the high byte first, so U+041A becomes 04 1A; little-endian writes
            // 1A 04.
            out += static_cast<char>(big ? u >> 8 : u & 0xFF);
            out += static_cast<char>(big ? u & 0xFF : u >> 8);
        };
        for (char32_t cp : cps) {
            // Code points above 0xFFFF need a surrogate pair. For U+1D11E the remainder is 0xD11E:
            // its upper bits, 0x34, give D834 and its low ten bits, 0x11E, give DD1E.
            if (cp >= 0x10000) {
                unit(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
                unit(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
            } else {
                unit(static_cast<char16_t>(cp));
            }
        }
        return out;
    };
    // The first file has no mark and must be read as UTF-8; the others carry the mark of their
    // encoding.
    const std::pair<const char*, std::string> files[] = {{"plain.json", json},
                                                         {"utf8.json", "\xEF\xBB\xBF" + json},
                                                         {"le.json", utf16(false)},
                                                         {"be.json", utf16(true)}};
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        // Binary mode keeps the stream from translating any byte of the encoded text.
        std::ofstream(dir / name, std::ios::binary) << bytes;
        EXPECT_EQ(JsonFiles::LoadAndDeserialize<Note>(name), (Note{"Ключ ✓ 𝄞", 3}));
    }
}

TEST_F(FilesTest, DeepOrHugeFilesAreNoRecordWithTheReason) {
    Platform::Log::Capture log;
    std::ofstream(dir / "deep.json", std::ios::binary)
        << std::string(100000, '[') << std::string(100000, ']');
    EXPECT_FALSE(JsonFiles::LoadAndDeserialize<Note>("deep.json"));
    EXPECT_TRUE(log.ContainsSubstring("nested deeper than 64 levels"));
    // The object is one level and the arrays add 65, which makes 66 and exceeds the limit of 64.
    EXPECT_FALSE(JsonFiles::Deserialize<Note>(R"({"text":"a","count":1,"x":)" + std::string(65, '[') +
                                              std::string(65, ']') + "}"));
    // One object and 60 arrays make 61 levels, within the limit. Counting the four brackets inside
    // the string as well would give 65, so this passes only if string contents are skipped.
    EXPECT_TRUE(JsonFiles::Deserialize<Note>(R"({"text":"[[[[","count":1,"x":)" + std::string(60, '[') +
                                             std::string(60, ']') + "}"));
    {
        // The inner scope closes the stream, so the whole file is on disk before it is loaded.
        std::ofstream big(dir / "big.json", std::ios::binary);
        // One byte above the limit. Blank content would fail to parse anyway, so the log line is
        // what shows that the size was the reason.
        big << std::string(Platform::TextFiles::MaxBytes + 1, ' ');
    }
    EXPECT_FALSE(JsonFiles::LoadAndDeserialize<Note>("big.json"));
    EXPECT_TRUE(log.ContainsSubstring("larger than"));
}

TEST_F(FilesTest, WritingReplacesInvalidUtf8AndLeavesNoTemporaryFile) {
    // The byte FF cannot occur in UTF-8, and the JSON library's default dump throws on it. Here it
    // becomes EF BF BD, the replacement character U+FFFD, and the rest of the text is kept.
    EXPECT_EQ(JsonFiles::Serialize(Note{"bad \xFF byte", 1}),
              "{\"text\":\"bad \xEF\xBF\xBD byte\",\"count\":1}");
    JsonFiles::Save(Note{"a", 1}, "note.json");
    // Saving twice covers both creating the file and replacing an existing one; the listing must
    // then hold only the target name.
    JsonFiles::Save(Note{"b", 2}, "note.json");
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.Path()))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"note.json"});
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
    // Calls are recorded as a method name followed by its JNI signature: no arguments, returning a
    // java.io.File.
    EXPECT_EQ(bridge.Calls().front(), "getFilesDir ()Ljava/io/File;");
    DesktopAndroidBridge desktop;
    // The desktop bridge has no Android files directory to offer, and the result is an empty
    // string instead of an error.
    EXPECT_EQ(AndroidPersistentDataPathUtils::GetInternalDataPath(desktop, false), "");
}
