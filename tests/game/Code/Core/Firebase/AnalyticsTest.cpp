/*
 * Checks what the analytics service records by reading back the JSON lines that reach
 * analytics.jsonl in a temporary directory. The tests set Mode and CurrentLevel on the fixture's
 * model, which the service shares, then call the service and compare the lines in order. The
 * launcher tests drive the asynchronous dependency check to a good and to a scripted failing
 * result and look at what still gets written. The analytics back end and the launcher hold
 * process-wide state, so the fixture resets both before and after each test.
 */
#include "platform/Services/Analytics/Analytics.h"
#include "foundation/files/PersistentDataPathSolver.h"
#include "game/Code/Core/Firebase/AnalyticsService.h"
#include "game/Code/Core/Firebase/FirebaseLauncher.h"
#include "game/Code/Features/Victory/VictoryViewModel.h"
#include "platform/Core/Log.h"
#include "platform/Services/AndroidBridge/DesktopAndroidBridge.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <thread>

using namespace Marrowfen::Stickwright::Core;
using namespace Marrowfen::Stickwright::Core::Firebase;
namespace Analytics = Platform::Services::Analytics;
namespace fs = std::filesystem;

namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Log::SetStderrEnabled(false);
        Marrowfen::Foundation::Files::PersistentDataPathSolver::Environment env;
        env.androidBridge = std::make_shared<Platform::Services::AndroidBridge::DesktopAndroidBridge>();
        env.defaultDataPath = dir.Path().string();
        env.isPlaying = false;
        Marrowfen::Foundation::Files::PersistentDataPathSolver::SetEnvironment(env);
        Analytics::ResetForTests();
        Analytics::SetOutputDirectory(dir.Path());
        FirebaseLauncher::ResetForTests();
        // Must follow SetEnvironment, because the model reads and writes its save under that path
        // while it is constructed. The true flag marks the editor, where no legacy levels are
        // imported.
        model = std::make_shared<GameDataModel>(GameDataModel::Environment{
            std::make_shared<Platform::Services::AndroidBridge::DesktopAndroidBridge>(), true});
        service = std::make_shared<AnalyticsService>(model);
    }
    void TearDown() override {
        Analytics::ResetForTests();
        FirebaseLauncher::ResetForTests();
        Marrowfen::Foundation::Files::PersistentDataPathSolver::ResetCaches();
        Platform::Log::SetStderrEnabled(true);
    }
    // Gives an empty vector when the file does not exist, since the first getline then fails at
    // once.
    std::vector<std::string> Lines() const {
        std::ifstream in(dir / "analytics.jsonl");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    TestSupport::TempDir dir;
    std::shared_ptr<GameDataModel> model;
    std::shared_ptr<AnalyticsService> service;
};

} // namespace

TEST_F(AnalyticsTest, TheThreeEventsCarryTheCurrentLevelAndMode) {
    model->Mode = ModeSelectorType::Shapes;
    model->CurrentLevel = 11; // shape level 12
    service->LogStartGame();
    service->TrackLevelStart();
    service->TrackLevelStart(); // a restart
    Marrowfen::Stickwright::Features::Victory::VictoryViewModel victory(service);
    victory.Open();
    model->Mode = ModeSelectorType::Numbers;
    model->CurrentLevel = 0;
    service->TrackLevelStart();

    // LOG_SCREEN carries the one-based id, so CurrentLevel 11 gives Shapes_00012, while the level
    // parameter stays zero-based at 11. The repeated level_start shows that a restart is not
    // merged with the first start, and the last line that mode and level are read at the time of
    // the call.
    const std::vector<std::string> expected{
        R"({"event":"LOG_SCREEN","params":{"title":"Shapes_00012"}})",
        R"({"event":"level_start","params":{"level":11,"gameMode":"Shapes"}})",
        R"({"event":"level_start","params":{"level":11,"gameMode":"Shapes"}})",
        R"({"event":"level_complete","params":{"level":11,"gameMode":"Shapes"}})",
        R"({"event":"level_start","params":{"level":0,"gameMode":"Numbers"}})",
    };
    EXPECT_EQ(Lines(), expected);
}

TEST_F(AnalyticsTest, ReadyHandleIsPublishedFromTheWorkerThread) {
    std::thread::id continuationThread;
    auto check = Analytics::CheckAndFixDependenciesAsync(
        [&](Analytics::DependencyStatus) { continuationThread = std::this_thread::get_id(); });
    // The continuation writes to a local captured by reference, so the wait must come before the
    // comparison reads it.
    check->Wait();
    EXPECT_NE(continuationThread, std::this_thread::get_id());
    EXPECT_EQ(continuationThread, check->WorkerId());

    FirebaseLauncher launcher;
    EXPECT_FALSE(FirebaseLauncher::IsReady());
    launcher.Start();
    launcher.WaitForDependencyCheck();
    EXPECT_TRUE(FirebaseLauncher::IsReady());
    EXPECT_EQ(FirebaseLauncher::App(), Analytics::App::DefaultInstance());

    service->SetUserProperty("tier", "gold");
    EXPECT_EQ(Lines(), std::vector<std::string>{R"({"userProperty":"tier","value":"gold"})"});
}

TEST_F(AnalyticsTest, FailedCheckLogsAndLeavesTheBackEndNotReady) {
    // Set ahead of Start, so that the check the launcher runs reports this status.
    Analytics::SetScriptedStatus(Analytics::DependencyStatus::UnavailableMissing);
    Platform::Log::Capture log;
    FirebaseLauncher launcher;
    launcher.Start();
    launcher.WaitForDependencyCheck();
    EXPECT_FALSE(FirebaseLauncher::IsReady());
    EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailableMissing"));

    service->SetUserProperty("tier", "gold"); // dropped
    service->TrackLevelStart();               // events are still handed over
    // One line proves the property was dropped. The assertion also guards the index used next.
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(Lines()[0])["event"], "level_start");
}
