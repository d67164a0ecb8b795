// Whole-file reading and writing of outside data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "platform/Core/TextFiles.h"
#include "tests/support/TempDir.h"

namespace TextFiles = Platform::TextFiles;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
// statement, so the file is complete on return.
void Put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(TextFilesTest, DecodesByTheByteOrderMark) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    // Rows with zero bytes pass an explicit length, since a string built from a bare literal would
    // stop at the first zero. In the unpaired row, the lone surrogate and the leftover byte each
    // become one replacement character.
    const Case cases[] = {
        {"plain", "{\"a\":1}", "{\"a\":1}"},
        {"utf-8 mark", "\xEF\xBB\xBF{}", "{}"},
        {"utf-16 le", std::string("\xFF\xFE{\0\xE9\0}\0", 8), "{\xC3\xA9}"},
        {"utf-16 be", std::string("\xFE\xFF\0{\x04\x1A\0}", 8), "{\xD0\x9A}"},
        {"utf-16 le pair", std::string("\xFF\xFE\x34\xD8\x1E\xDD", 6), "\xF0\x9D\x84\x9E"},
        {"unpaired surrogate and odd byte", std::string("\xFF\xFE\x34\xD8x", 5), "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"empty utf-16", "\xFE\xFF", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextFiles::Decode(c.bytes), c.text);
    }
}

TEST(TextFilesTest, ReadRefusesMissingNonRegularAndOversizedFiles) {
    TestSupport::TempDir dir;
    std::string reason;
    EXPECT_FALSE(TextFiles::Read(dir / "none", &reason));
    EXPECT_EQ(reason, "no such file");
    EXPECT_FALSE(TextFiles::Read(dir.Path(), &reason));
    EXPECT_EQ(reason, "not a regular file");
    {
        std::ofstream big(dir / "big", std::ios::binary);
        // Seeking to MaxBytes and writing one byte makes a file of MaxBytes + 1, the smallest that
        // must be refused, without filling it. The inner block closes the stream before the read.
        big.seekp(static_cast<std::streamoff>(TextFiles::MaxBytes));
        big.put('x');
    }
    EXPECT_FALSE(TextFiles::Read(dir / "big", &reason));
    EXPECT_NE(reason.find("larger than"), std::string::npos);
    // Read decodes as well, so the mark does not appear in the returned text.
    Put(dir / "ok", "\xEF\xBB\xBFhello");
    EXPECT_EQ(TextFiles::Read(dir / "ok"), "hello");
}

TEST(TextFilesTest, AtomicWriteKeepsModeFollowsLinksAndLeavesNoTemporary) {
    TestSupport::TempDir dir;
    fs::create_directory(dir / "real");
    Put(dir / "real" / "f.json", "old");
    ::chmod((dir / "real" / "f.json").c_str(), 0600);
    // A relative target is resolved from the link's own folder, so this leads to real/f.json.
    fs::create_symlink(fs::path("real") / "f.json", dir / "f.json");
    ASSERT_TRUE(TextFiles::WriteAtomically(dir / "f.json", "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "f.json"));
    EXPECT_EQ(TextFiles::Read(dir / "real" / "f.json"), "new");
    struct stat info {};
    ASSERT_EQ(::stat((dir / "real" / "f.json").c_str(), &info), 0);
    // The mask drops the file type bits; the 0600 set beforehand must survive the replacement of
    // the content.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    // The temporary belongs beside the file the link points to, not beside the link.
    EXPECT_EQ(TextFiles::TemporaryPathOf(dir / "f.json"), dir / "real" / ".f.json.tmp");
    EXPECT_FALSE(fs::exists(dir / "real" / ".f.json.tmp"));

    // A planted link at the temporary name is replaced, never written through.
    Put(dir / "victim", "keep");
    fs::create_symlink(dir / "victim", dir / "real" / ".f.json.tmp");
    ASSERT_TRUE(TextFiles::WriteAtomically(dir / "real" / "f.json", "again"));
    EXPECT_EQ(TextFiles::Read(dir / "victim"), "keep");
    EXPECT_EQ(TextFiles::Read(dir / "real" / "f.json"), "again");

    std::string reason;
    // A missing folder is reported as a failure and is not created.
    EXPECT_FALSE(TextFiles::WriteAtomically(dir / "missing-folder" / "f.json", "x", &reason));
    EXPECT_NE(reason.find("cannot create"), std::string::npos);
}

TEST(TextFilesTest, StaleTemporariesOfOneTargetAreRemoved) {
    TestSupport::TempDir dir;
    // The first three names count as temporaries of save.json. The others stay: a different
    // ending, a middle part that does not qualify, another target, and the file itself.
    for (const char* name : {".save.json.tmp", "save.json.tmp", ".save.json.5f3a9c0d.tmp", ".save.json.tmp2",
                             ".save.json.xyz.tmp", ".other.json.tmp", "save.json"})
        Put(dir / name, "x");
    EXPECT_EQ(TextFiles::RemoveStaleTemporaries(dir / "save.json"), 3);
    for (const char* name : {".save.json.tmp2", ".save.json.xyz.tmp", ".other.json.tmp", "save.json"})
        EXPECT_TRUE(fs::exists(dir / name)) << name;
}

} // namespace
