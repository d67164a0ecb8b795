/*
 * Tests sign-in, achievement reports and the start of the debug console. PlatformService answers a
 * sign-in on a later frame, so those tests make the call, step frames and then read the outcome;
 * ScriptedPlatform answers inside the call and lets a test choose what it says. Confirmed
 * achievements are remembered in preferences, which decide what a later sync still has to report.
 * The services used are global, so the fixture resets them around each test and points their data
 * at one temporary directory.
 */
#include <gtest/gtest.h>

#include "foundation/files/PersistentDataPathSolver.h"
#include "game/Code/Core/AchievementsService.h"
#include "game/Code/Core/DebugConsoleLauncher.h"
#include "game/Code/Core/GameDataModel.h"
#include "game/Code/Core/PlatformService.h"
#include "game/Code/Utils/ServiceLocator.h"
#include "platform/Core/Log.h"
#include "platform/DI/ScopeBuilder.h"
#include "platform/Engine/Application.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/Prefs.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Services/AndroidBridge/DesktopAndroidBridge.h"
#include "platform/Services/DebugConsole/DebugConsole.h"
#include "platform/Services/GamesService/GamesPlatform.h"
#include "tests/support/TempDir.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

using namespace Marrowfen::Stickwright::Core;
using Marrowfen::Foundation::Files::PersistentDataPathSolver;
using Platform::Engine::Prefs;
using Platform::Services::DebugConsole::DebugConsole;
using Platform::Services::GamesService::GamesPlatform;
using Platform::Services::GamesService::SignInStatus;

class SignInTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Engine::ResetForTests();
        // The engine, the games service and the path solver all get the same directory. The
        // console test later looks for save.json there.
        Platform::Engine::Application::SetPersistentDataPath(dir.Path());
        GamesPlatform::ResetForTests();
        GamesPlatform::SetDataDirectory(dir.Path());
        DebugConsole::ResetForTests();
        Marrowfen::Stickwright::Utils::ServiceLocator::Clear();
        PersistentDataPathSolver::Environment env;
        env.androidBridge = std::make_shared<Platform::Services::AndroidBridge::DesktopAndroidBridge>();
        env.defaultDataPath = dir.Path().string();
        env.isPlaying = false;
        PersistentDataPathSolver::SetEnvironment(env);
    }
    void TearDown() override {
        // Cached paths may lead into this test's temporary directory, which the next test does not
        // share.
        PersistentDataPathSolver::ResetCaches();
        Marrowfen::Stickwright::Utils::ServiceLocator::Clear();
        DebugConsole::ResetForTests();
        GamesPlatform::ResetForTests();
        Platform::Engine::ResetForTests();
    }
    // Two frames are enough for a sign-in started just before to be answered.
    static void Frames(int count = 2) { Platform::Engine::FrameLoop::StepFrames(count, 1.0 / 60.0); }
    // Sets the levels in memory without saving them, so a test can start from any progress.
    std::shared_ptr<GameDataModel> Model(int shapes, int numbers) {
        auto model = std::make_shared<GameDataModel>(GameDataModel::Environment{
            std::make_shared<Platform::Services::AndroidBridge::DesktopAndroidBridge>(), false});
        model->Save.ShapesLevel = shapes;
        model->Save.NumbersLevel = numbers;
        return model;
    }

    TestSupport::TempDir dir;
};

// A games service whose answers the test gives.
class ScriptedPlatform : public IPlatformService {
public:
    // Both flags are read at the moment of a call, so a test may change them between two syncs.
    bool authenticated = true;
    bool answer = true;
    std::vector<std::string> reported;
    // Initialize does nothing here, so the sign-in event comes just when a test raises it.
    Platform::Reactive::EventStream<> signedIn;

    bool IsCurrentUserDev() const override { return false; }
    bool IsAuthenticated() const override { return authenticated; }
    const Platform::Reactive::IObservable<>& Authenticated() const override { return signedIn; }
    void Initialize() override {}
    // Notes the name first and answers before returning, so no frames are needed. The id is
    // ignored, and an empty callback is skipped because calling it would throw.
    void UnlockAchievement(const std::string&, const std::string& name,
                           std::function<void(bool)> done) override {
        reported.push_back(name);
        if (done)
            done(answer);
    }
};

TEST_F(SignInTest, SignInSucceedsOnceAndMarksDeveloperAccounts) {
    struct Case {
        const char* name;
        std::string userId;
        bool withConfig;
        bool dev;
    };
    // The last case has the same id as the listed developer but an empty check: without a check no
    // account counts as a developer.
    const Case cases[] = {
        {"listed developer", "dev-7", true, true},
        {"other player", "player-1", true, false},
        {"no configuration", "dev-7", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the games service back to signed out, so one case cannot pass on the sign-in of
        // the case before.
        GamesPlatform::ResetForTests();
        GamesPlatform::SetDataDirectory(dir.Path());
        GamesPlatform::SetUserId(c.userId);
        PlatformService service(
            c.withConfig ? PlatformService::DevUserCheck([](const std::string& id) { return id == "dev-7"; })
                         : PlatformService::DevUserCheck());
        int raised = 0;
        auto subscription = service.Authenticated().Subscribe([&] { ++raised; });
        service.Initialize();
        // A second call while the first is still waiting must not lead to a second event; raised
        // has to end at 1.
        service.Initialize();
        EXPECT_FALSE(service.IsAuthenticated()) << "the answer comes on a later frame";
        Frames();
        EXPECT_TRUE(service.IsAuthenticated());
        EXPECT_EQ(service.IsCurrentUserDev(), c.dev);
        EXPECT_EQ(raised, 1);
    }
}

TEST_F(SignInTest, FailedSignInWarnsWithItsStatusAndRaisesNothing) {
    for (SignInStatus status :
         {SignInStatus::Canceled, SignInStatus::InternalError, SignInStatus::NetworkError}) {
        auto name = Platform::Services::GamesService::SignInStatusName(status);
        SCOPED_TRACE(name);
        GamesPlatform::ResetForTests();
        GamesPlatform::ScriptSignIn(status);
        Platform::Log::Capture log;
        // The check accepts any id, so a false developer flag below must come from the failed
        // sign-in and not from the check.
        PlatformService service([](const std::string&) { return true; });
        int raised = 0;
        auto subscription = service.Authenticated().Subscribe([&] { ++raised; });
        service.Initialize();
        Frames();
        EXPECT_FALSE(service.IsAuthenticated());
        EXPECT_FALSE(service.IsCurrentUserDev());
        EXPECT_EQ(raised, 0);
        EXPECT_TRUE(log.Contains("Google Play Games: authentication failed with status " + name + "."));
    }
}

TEST_F(SignInTest, UnlockReportsTheOutcomeAndLogsIt) {
    PlatformService service;
    std::vector<bool> outcomes;
    Platform::Log::Capture log;
    // While signed out, the callback gets false before the call returns and nothing is logged.
    service.UnlockAchievement("id", "shapes_20", [&](bool ok) { outcomes.push_back(ok); });
    EXPECT_EQ(outcomes, std::vector<bool>{false}) << "signed out: at once";
    EXPECT_TRUE(log.Lines().empty());

    service.Initialize();
    Frames();
    service.UnlockAchievement("id-20", "shapes_20", [&](bool ok) { outcomes.push_back(ok); });
    // Applies to the reports made after it. The report for shapes_20 was made earlier and still
    // ends in true.
    GamesPlatform::ScriptReportResult(false);
    service.UnlockAchievement("id-50", "shapes_50", [&](bool ok) { outcomes.push_back(ok); });
    service.UnlockAchievement("id-50", "shapes_50", {}); // no completion: nothing breaks
    Frames();
    // The entries are the signed-out call, shapes_20 and the first shapes_50. The call without a
    // callback adds none.
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(log.Contains("Google Play Games: achievement unlocked: shapes_20."));
    EXPECT_TRUE(log.Contains("Google Play Games: failed to unlock achievement: shapes_50."));
}

TEST_F(SignInTest, AchievementsDueAtSignInAreReportedAndRemembered) {
    auto platform = std::make_shared<PlatformService>();
    // Level 55 has passed the shape goals of 20 and 50 but not 100, and level 120 has passed the
    // number goal of 100 but not 300, which gives the three reported rows below.
    AchievementsService achievements(Model(55, 120), platform);
    // Called while still signed out, so the reports have to come from the sign-in event that
    // follows.
    achievements.Initialize();
    platform->Initialize();
    // Leaves time for the sign-in and then for the reports that it sets off.
    Frames(3);
    struct Row {
        const char* name;
        const char* id;
        bool reported;
    };
    const Row rows[] = {
        {"shapes_20", AchievementsService::Shapes20AchievementId, true},
        {"shapes_50", AchievementsService::Shapes50AchievementId, true},
        {"shapes_100", AchievementsService::Shapes100AchievementId, false},
        {"numbers_100", AchievementsService::Numbers100AchievementId, true},
        {"numbers_300", AchievementsService::Numbers300AchievementId, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A stored 1 marks a confirmed unlock, and a missing key reads as 0. The next line asks
        // the games service itself, so both records have to agree.
        EXPECT_EQ(Prefs::GetInt(std::string("achievement_unlocked_") + row.name, 0), row.reported ? 1 : 0);
        EXPECT_EQ(GamesPlatform::StoredProgress(row.id).has_value(), row.reported);
    }
}

TEST_F(SignInTest, SyncSkipsConfirmedAchievementsAndRetriesFailedOnes) {
    auto platform = std::make_shared<ScriptedPlatform>();
    // Level 20 exactly meets the first goal, so this also shows that reaching a goal is enough and
    // passing it is not needed.
    auto model = Model(20, 0);
    AchievementsService achievements(model, platform);

    platform->authenticated = false;
    achievements.Initialize();
    EXPECT_TRUE(platform->reported.empty()) << "nothing while signed out";
    EXPECT_FALSE(Prefs::HasKey("achievement_unlocked_shapes_20"));

    platform->authenticated = true;
    platform->answer = false;
    // The event alone starts a sync; the test makes no direct call here.
    platform->signedIn.Raise();
    EXPECT_EQ(platform->reported, std::vector<std::string>{"shapes_20"});
    EXPECT_FALSE(Prefs::HasKey("achievement_unlocked_shapes_20")) << "a failed report stores nothing";

    platform->answer = true;
    model->Save.ShapesLevel = 50;
    achievements.SyncAchievements(); // after the next win
    // The first entry is the failed report from above, the second is its retry, and the third is
    // the goal newly reached at level 50.
    EXPECT_EQ(platform->reported, (std::vector<std::string>{"shapes_20", "shapes_20", "shapes_50"}));

    platform->reported.clear();
    achievements.SyncAchievements();
    EXPECT_TRUE(platform->reported.empty()) << "confirmed achievements are not reported again";
}

TEST_F(SignInTest, DebugConsoleOnlyInTheEditorOrForADeveloper) {
    struct Case {
        const char* name;
        bool editor;
        bool dev;
        bool started;
    };
    const Case cases[] = {
        {"player", false, false, false},
        {"developer account", false, true, true},
        {"editor", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DebugConsole::ResetForTests();
        Platform::Engine::Application::SetEditor(c.editor);
        // Changes just the developer answer, so the cases differ in that and in the editor flag
        // alone.
        struct DevPlatform : ScriptedPlatform {
            bool dev = false;
            bool IsCurrentUserDev() const override { return dev; }
        } platform;
        platform.dev = c.dev;
        EXPECT_EQ(DebugConsoleLauncher::TryInitialize(platform), c.started);
        EXPECT_EQ(DebugConsole::IsInitialized(), c.started);
        // The result says whether this very call started the console. It is false after a
        // successful start and also for the plain player, for whom nothing ever starts.
        EXPECT_FALSE(DebugConsoleLauncher::TryInitialize(platform)) << "started once at most";
    }
    Platform::Engine::Application::SetEditor(false);
}

TEST_F(SignInTest, DeveloperSigningInLateGetsTheConsoleThen) {
    GamesPlatform::SetUserId("dev-7");
    PlatformService platform([](const std::string& id) { return id == "dev-7"; });
    // Tries again from the sign-in event. The developer flag must already be set when the event is
    // raised, or this second attempt would be refused like the first.
    auto subscription =
        platform.Authenticated().Subscribe([&] { DebugConsoleLauncher::TryInitialize(platform); });
    platform.Initialize();
    // The sign-in has been asked for but not answered, so the account does not yet count as a
    // developer's.
    EXPECT_FALSE(DebugConsoleLauncher::TryInitialize(platform));
    Frames();
    EXPECT_TRUE(DebugConsole::IsInitialized());
}

TEST_F(SignInTest, ConsoleOptionsWriteTheSavedLevels) {
    auto model = Model(0, 0);
    Platform::DI::ScopeBuilder builder;
    builder.RegisterInstance(model);
    auto root = builder.Build();
    // The console options look up the model through this resolver when they are used, which is why
    // disposing it further down changes what they read.
    Marrowfen::Stickwright::Utils::ServiceLocator::Register<Platform::DI::ServiceResolver>(root);
    Platform::Engine::Application::SetEditor(true);
    // The scripted platform is no developer, so the editor flag is what permits the start. The
    // flag can be dropped afterwards, as the page goes on working.
    ASSERT_TRUE(DebugConsoleLauncher::TryInitialize(ScriptedPlatform()));
    Platform::Engine::Application::SetEditor(false);

    auto page = DebugConsole::Page();
    ASSERT_EQ(page->Options().size(), 2u);
    EXPECT_EQ(page->Options()[0].name, "ShapesLevel");
    EXPECT_EQ(page->Options()[1].name, "NumbersLevel");
    page->Set("ShapesLevel", 25);
    // 1000 is cut to 440, the highest level the option accepts, while 25 above is kept as given.
    page->Set("NumbersLevel", 1000);
    EXPECT_EQ(page->Get("ShapesLevel"), 25);
    EXPECT_EQ(page->Get("NumbersLevel"), 440);

    // Reading the file shows that setting an option saves at once, and that the limited value is
    // the one written.
    std::ifstream in(dir / "save.json");
    auto saved = nlohmann::json::parse(in);
    EXPECT_EQ(saved["ShapesLevel"], 25);
    EXPECT_EQ(saved["NumbersLevel"], 440);

    root->Dispose(); // no model to be had: reads 0, writes nothing
    EXPECT_EQ(page->Get("ShapesLevel"), 0);
    EXPECT_NO_THROW(page->Set("ShapesLevel", 3));
    // The test still holds the model after the resolver is gone, so it can see that the 3 never
    // reached it.
    EXPECT_EQ(model->Save.ShapesLevel, 25);
}

} // namespace
