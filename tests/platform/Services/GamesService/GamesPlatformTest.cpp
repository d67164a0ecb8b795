/*
 * Drives sign-in, the local user id and achievement progress through real files in a temporary
 * directory. The fixture resets the engine and GamesPlatform around each test, and a test may call
 * NewRun again to play a restart, so what survives a restart has to come from games-profile.json
 * or achievements.json. Answers arrive on the frame loop: a test makes its request, steps one
 * frame and then looks at the answer. Settings such as a given user id or a scripted result are
 * made after NewRun and before the request they affect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Core/Log.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Services/GamesService/GamesPlatform.h"
#include "tests/support/TempDir.h"

namespace {

using namespace Platform::Services::GamesService;
namespace fs = std::filesystem;

class GamesPlatformTest : public ::testing::Test {
protected:
    void SetUp() override { NewRun(); }
    void TearDown() override {
        GamesPlatform::ResetForTests();
        Platform::Engine::ResetForTests();
    }
    // A fresh process on the same machine: nothing in memory, the same data directory.
    void NewRun() {
        Platform::Engine::ResetForTests();
        GamesPlatform::ResetForTests();
        // Set after both resets, so that the run uses this directory whatever a reset does to the
        // setting.
        GamesPlatform::SetDataDirectory(dir.Path());
    }
    static void Frame() { Platform::Engine::FrameLoop::Step(1.0 / 60.0); }
    // The callback writes to a local by reference, so the answer has to arrive within the single
    // Frame below. If none comes, the expectation fails and the caller gets InternalError instead
    // of an exception from an empty optional.
    static SignInStatus SignIn() {
        GamesPlatform::Activate();
        std::optional<SignInStatus> status;
        GamesPlatform::Authenticate([&](SignInStatus s) { status = s; });
        EXPECT_FALSE(status.has_value()) << "answers come on the frame loop";
        Frame();
        EXPECT_TRUE(status.has_value());
        return status.value_or(SignInStatus::InternalError);
    }
    // Parsing without exceptions turns a missing or broken file into a discarded value, for which
    // is_object() is false.
    static nlohmann::json ReadJson(const fs::path& path) {
        std::ifstream in(path);
        return nlohmann::json::parse(in, nullptr, false);
    }

    // GoogleTest builds a new fixture for each test, so files last across NewRun but are not
    // shared between tests.
    TestSupport::TempDir dir;
};

TEST_F(GamesPlatformTest, LocalUserIdIsMadeOnFirstStartAndKept) {
    ASSERT_EQ(SignIn(), SignInStatus::Success);
    const std::string first = GamesPlatform::LocalUserId();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(ReadJson(dir / "games-profile.json")["userId"], first);

    NewRun();
    ASSERT_EQ(SignIn(), SignInStatus::Success);
    EXPECT_EQ(GamesPlatform::LocalUserId(), first);

    // A given id wins for this run only; the generated one stays in the profile for later runs.
    NewRun();
    GamesPlatform::SetUserId("tester");
    ASSERT_EQ(SignIn(), SignInStatus::Success);
    EXPECT_EQ(GamesPlatform::LocalUserId(), "tester");
    EXPECT_EQ(ReadJson(dir / "games-profile.json")["userId"], first) << "a given id is not stored";
}

TEST_F(GamesPlatformTest, UnreadableProfileIsReplaced) {
    // The temporary stream closes at the end of the statement, so the cut-off JSON is on disk
    // before sign-in reads it.
    std::ofstream(dir / "games-profile.json") << "{\"userId\":";
    Platform::Log::Capture log;
    ASSERT_EQ(SignIn(), SignInStatus::Success);
    EXPECT_FALSE(GamesPlatform::LocalUserId().empty());
    EXPECT_TRUE(log.ContainsSubstring("is unreadable"));
    EXPECT_EQ(ReadJson(dir / "games-profile.json")["userId"], GamesPlatform::LocalUserId());
}

TEST_F(GamesPlatformTest, ScriptedOrUnactivatedSignInFails) {
    GamesPlatform::ScriptSignIn(SignInStatus::Canceled);
    EXPECT_EQ(SignIn(), SignInStatus::Canceled);
    EXPECT_FALSE(GamesPlatform::IsAuthenticated());
    EXPECT_EQ(GamesPlatform::LocalUserId(), "");

    // The SignIn helper would call Activate, so Authenticate is called directly here. The request
    // is still answered after a frame, with a failure.
    NewRun();
    std::optional<SignInStatus> status;
    GamesPlatform::Authenticate([&](SignInStatus s) { status = s; }); // never activated
    Frame();
    EXPECT_EQ(status, SignInStatus::InternalError);
}

TEST_F(GamesPlatformTest, ProgressReportsAnswerOnTheFrameLoop) {
    struct Case {
        const char* name;
        bool signedIn;
        std::string id;
        double progress;
        bool success;
    };
    // Each failing row breaks one condition: signed in, a non-empty id, progress within 0 to 100.
    // NaN needs its own row because it compares false with both bounds, so a test for "below 0 or
    // above 100" would let it through.
    const Case cases[] = {
        {"signed out", false, "A", 100, false},
        {"no id", true, "", 100, false},
        {"negative", true, "A", -1, false},
        {"above 100", true, "A", 101, false},
        {"not a number", true, "A", std::nan(""), false},
        {"complete", true, "A", 100, true},
        {"partial", true, "B", 40, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The files stay in place between rows. The two successful rows use different ids, so the
        // 100 stored for A cannot stand in for the 40 expected for B.
        NewRun();
        GamesPlatform::SetUserId("p1");
        if (c.signedIn)
            SignIn();
        std::optional<bool> answer;
        GamesPlatform::ReportProgress(c.id, c.progress, [&](bool ok) { answer = ok; });
        // Even a report that is refused must not be answered inside the call.
        EXPECT_FALSE(answer.has_value());
        Frame();
        EXPECT_EQ(answer, c.success);
        if (c.success) {
            EXPECT_EQ(ReadJson(dir / "achievements.json")["p1"][c.id], c.progress);
        }
    }
}

TEST_F(GamesPlatformTest, StoredProgressIsPerUserAndNeverGoesDown) {
    GamesPlatform::SetUserId("p1");
    SignIn();
    GamesPlatform::ReportProgress("A", 100, {});
    // Both reports are made before the frame; the later, lower one must not replace the 100.
    GamesPlatform::ReportProgress("A", 30, {});
    Frame();
    EXPECT_EQ(GamesPlatform::StoredProgress("A"), 100.0);

    NewRun();
    GamesPlatform::SetUserId("p2");
    SignIn();
    EXPECT_FALSE(GamesPlatform::StoredProgress("A").has_value());
    // Writing p2's progress must carry over p1's entry in the same file, which is checked below.
    GamesPlatform::ReportProgress("A", 50, {});
    Frame();
    auto stored = ReadJson(dir / "achievements.json");
    EXPECT_EQ(stored["p1"]["A"], 100.0);
    EXPECT_EQ(stored["p2"]["A"], 50.0);
}

TEST_F(GamesPlatformTest, ReportThatCannotBeStoredFails) {
    // A regular file at this path means nothing can be created beneath it, whatever the
    // permissions of the account running the test.
    std::ofstream(dir / "blocked") << "a file where the directory should be";
    GamesPlatform::SetDataDirectory(dir / "blocked");
    GamesPlatform::SetUserId("p1");
    SignIn();
    std::optional<bool> answer;
    Platform::Log::Capture log;
    GamesPlatform::ReportProgress("A", 100, [&](bool ok) { answer = ok; });
    Frame();
    EXPECT_EQ(answer, false);
    EXPECT_TRUE(log.ContainsSubstring("GamesService: cannot write"));

    // The directory is usable again, so this failure can only come from the scripted result, and
    // nothing may be written for it.
    GamesPlatform::SetDataDirectory(dir.Path());
    GamesPlatform::ScriptReportResult(false);
    GamesPlatform::ReportProgress("A", 100, [&](bool ok) { answer = ok; });
    Frame();
    EXPECT_EQ(answer, false) << "scripted failure";
    EXPECT_FALSE(fs::exists(dir / "achievements.json"));
}

} // namespace

namespace {

TEST_F(GamesPlatformTest, AUserIdThatIsNotUtf8IsStoredWithReplacementsNotAnAbort) {
    // The bytes FF and FE never occur in UTF-8, and nlohmann's dump throws on such text by
    // default. Each one is expected to become U+FFFD, the bytes EF BF BD, so the stored key is
    // "tester" followed by two replacements.
    GamesPlatform::SetUserId("tester\xFF\xFE");
    ASSERT_EQ(SignIn(), SignInStatus::Success);
    std::optional<bool> reported;
    GamesPlatform::ReportProgress("first", 100.0, [&](bool ok) { reported = ok; });
    Frame();
    ASSERT_TRUE(reported.has_value());
    EXPECT_TRUE(*reported);
    const auto stored = ReadJson(dir / "achievements.json");
    ASSERT_TRUE(stored.is_object());
    EXPECT_TRUE(stored.contains("tester\xEF\xBF\xBD\xEF\xBF\xBD"));
    EXPECT_FALSE(fs::exists(dir / ".achievements.json.tmp"));
    EXPECT_EQ(GamesPlatform::StoredProgress("first"), 100.0) << "the progress reads back under the stored id";
}

TEST_F(GamesPlatformTest, DamagedOrDeepStoresAreReadAsNoAchievements) {
    // The first text holds a number too large for a double, the second is valid JSON nested 6000
    // deep, and the third has a string where user "u" should have an object. Only the third has an
    // entry for "v", and the bad neighbour must not hide its 50.
    for (const std::string& text :
         {std::string("{\"u\":{\"a\":1e999}}"), std::string(6000, '[') + std::string(6000, ']'),
          std::string("{\"u\":\"x\",\"v\":{\"a\":50}}")}) {
        SCOPED_TRACE(text.substr(0, 30));
        NewRun();
        // Written after NewRun and before sign-in, so the damaged store is already there when the
        // platform first needs it.
        std::ofstream(dir / "achievements.json", std::ios::binary) << text;
        GamesPlatform::SetUserId("v");
        ASSERT_EQ(SignIn(), SignInStatus::Success);
        Platform::Log::Capture log;
        const auto progress = GamesPlatform::StoredProgress("a");
        if (text.find("\"v\"") != std::string::npos)
            EXPECT_EQ(progress, 50.0);
        else
            EXPECT_FALSE(progress.has_value());
    }
}

} // namespace
