// The start of a run: the root scope from its template, its configuration with or without the
// asset, the order in which the scopes build and start, and the developer console.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "game/Code/Core/GameDataModel.h"
#include "game/Code/Core/GameLifetimeScope.h"
#include "game/Code/Core/Navigation/INavigationService.h"
#include "game/Code/Core/StickwrightConfig.h"
#include "game/Code/Utils/ServiceLocator.h"
#include "platform/Engine/Application.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/Resources.h"
#include "platform/Engine/SceneManager.h"
#include "platform/Engine/Screen.h"
#include "platform/Engine/Time.h"
#include "platform/Json/Json.h"
#include "platform/Services/DebugConsole/DebugConsole.h"
#include "platform/Services/GamesService/GamesPlatform.h"
#include "tests/game/e2e/GameRun.h"
#include "tests/support/TempDir.h"

namespace Marrowfen::Stickwright {
namespace {

using Platform::DI::ServiceResolver;
using Testing::GameRun;

// Gives whichever resolver the locator holds at the moment. While the Title scene is loaded that
// is the Title scope's, whose parent is the root, so services of the root still resolve through
// it.
std::shared_ptr<ServiceResolver> RootResolver() {
    return Utils::ServiceLocator::Get<ServiceResolver>();
}

// Returns lines.size() when the line is absent, so a caller must check the index against the size
// before it compares positions; a missing line would otherwise look like a very late one.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

TEST(GameStart, AColdStartBuildsTheRootThenTheTitleScopeAndStartsBoth) {
    // With default options the run is already started when the constructor returns, so the log
    // holds the whole start.
    GameRun run;
    const auto lines = run.Log().Texts();
    const auto configure = IndexOf(lines, "GameLifetimeScope.Configure called");
    const auto title = IndexOf(lines, "TitleLifetimeScope.Configure called");
    ASSERT_LT(configure, lines.size());
    ASSERT_LT(title, lines.size());
    EXPECT_LT(configure, title);
    EXPECT_TRUE(run.Log().Contains("GameEntryPoint Start"));
    EXPECT_TRUE(run.Log().Contains("navigationService.IsFromBoard = False"));
    EXPECT_FALSE(run.Log().ContainsSubstring("StickwrightConfig is missing"));

    EXPECT_EQ(Platform::Engine::Time::targetFrameRate(), 60);
    EXPECT_EQ(Platform::Engine::Screen::SleepTimeout(), Platform::Engine::Screen::NeverSleep);
    // Without a save the progress model writes one at once.
    EXPECT_TRUE(run.ReadDataFile("save.json").has_value());

    auto* root = Platform::Engine::FindObjectOfType<Core::GameLifetimeScope>(true);
    ASSERT_NE(root, nullptr);
    // Being in this scene is what lets the root outlive the scene loads that follow.
    EXPECT_EQ(&root->Object().GetScene(), &Platform::Engine::SceneManager::DontDestroyOnLoadScene());
}

// Loading Title again must find the existing root and not build another. The progress model lives
// in that root and CurrentLevel and Mode are set only in memory, so a second root would show up as
// a different model pointer and a second "Configure called" line.
TEST(GameStart, LaterScenesKeepTheOneRootAndItsState) {
    GameRun run;
    auto model = RootResolver()->Resolve<Core::GameDataModel>();
    model->CurrentLevel = 7;
    model->Mode = Core::ModeSelectorType::Numbers;
    for (int i = 0; i < 3; ++i) {
        Platform::Engine::SceneManager::LoadScene("Title");
        run.Step(2);
    }
    EXPECT_EQ(Platform::Engine::FindObjectsOfType<Core::GameLifetimeScope>(true).size(), 1u);
    auto after = RootResolver()->Resolve<Core::GameDataModel>();
    EXPECT_EQ(after, model);
    EXPECT_EQ(after->CurrentLevel, 7);
    EXPECT_EQ(after->Mode, Core::ModeSelectorType::Numbers);
    const auto lines = run.Log().Texts();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "GameLifetimeScope.Configure called"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "GameEntryPoint Start"), 1);
}

TEST(GameStart, TheLocatorFallsBackToTheRootOnceTheTitleScopeIsGone) {
    GameRun run;
    // Holding the shared pointer keeps the resolver object alive, so that it can still be asked
    // whether it was disposed after its scene has gone.
    auto titleResolver = RootResolver();
    ASSERT_NE(titleResolver->Parent(), nullptr); // the Title scope's, under the root
    // This scene creates no scope of its own, so nothing but the root is left to answer the
    // locator.
    Platform::Engine::SceneManager::RegisterScene("Empty", [](Platform::Engine::Scene&) {});
    Platform::Engine::SceneManager::LoadScene("Empty");
    run.Step(2);
    EXPECT_TRUE(titleResolver->IsDisposed());
    auto resolver = RootResolver();
    ASSERT_NE(resolver, nullptr);
    EXPECT_FALSE(resolver->IsDisposed());
    EXPECT_EQ(resolver->Parent(), nullptr);
    EXPECT_NE(resolver->TryResolve<Core::Navigation::INavigationService>(), nullptr);
}

// Builds a root scope alone, without a full game run, to look at where its configuration comes
// from. Engine state and the locator are global, so both are cleared on the way in and on the way
// out.
class RootScopeConfig : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Engine::ResetForTests();
        Utils::ServiceLocator::Clear();
        Platform::Engine::Resources::SetRoot(resources_.Path());
        Platform::Engine::Application::SetPersistentDataPath(data_.Path());
    }
    void TearDown() override {
        Platform::Engine::ResetForTests();
        Utils::ServiceLocator::Clear();
    }
    // Opening the file truncates it, so a second call replaces the first text. The temporary
    // stream closes at the end of the statement, before a scope can read the file.
    void WriteConfig(const std::string& text) {
        std::ofstream(resources_ / "StickwrightConfig.json") << text;
    }
    // Builds a root scope on its own object (it builds as it wakes) and gives its configuration.
    std::shared_ptr<Core::StickwrightConfig> Build(std::shared_ptr<Core::StickwrightConfig> given = nullptr) {
        auto& object = Platform::Engine::SceneObject::Create("Root");
        // On an active object the scope would wake and build as soon as it is added, before
        // stickwrightConfig is assigned. Keeping the object inactive until the field is set makes
        // a given asset visible to the build.
        object.SetActive(false);
        auto& scope = object.AddComponent<Core::GameLifetimeScope>();
        scope.stickwrightConfig = std::move(given);
        object.SetActive(true);
        return scope.Resolver()->Resolve<Core::StickwrightConfig>();
    }

    // Two directories keep anything written as player data away from the resources that a scope
    // loads.
    TestSupport::TempDir resources_;
    TestSupport::TempDir data_;
    Platform::Log::Capture log_;
};

TEST_F(RootScopeConfig, WithoutTheAssetTheDefaultsApplyWithAWarning) {
    auto config = Build();
    EXPECT_TRUE(log_.Contains("[GameLifetimeScope] StickwrightConfig is missing. Using runtime defaults."));
    EXPECT_TRUE(config->GameEditorSettings.OverrideBoardStartLevelInEditor());
    EXPECT_EQ(config->GameEditorSettings.BoardStartLevelNumber(), 2);
    EXPECT_FALSE(config->GameEditorSettings.EnableBoardDebug());
    EXPECT_EQ(config->SolutionFinderEditorSettings.PuzzleViewerMaxStatesMove(), 5000000);
    EXPECT_TRUE(config->DevUsers.users.empty());
    // Compares pointers, not contents: what is resolved through the locator must be the one
    // configuration object of this root.
    EXPECT_EQ(Utils::ServiceLocator::Get<ServiceResolver>()->Resolve<Core::StickwrightConfig>(), config);
}

TEST_F(RootScopeConfig, TheResourceIsReadAndAGivenAssetWinsOverIt) {
    WriteConfig(R"({"GameEditorSettings":{"boardStartLevelNumber":7},
                    "DevUsers":{"users":[{"key":"me","value":"dev-1","isUser":false}]}})");
    auto read = Build();
    EXPECT_FALSE(log_.ContainsSubstring("missing"));
    EXPECT_EQ(read->GameEditorSettings.BoardStartLevelNumber(), 7);
    EXPECT_TRUE(read->GameEditorSettings.OverrideBoardStartLevelInEditor()); // absent keys keep defaults
    EXPECT_TRUE(read->DevUsers.IsDevUser("dev-1"));

    // Calling these by hand resets the global state for a second build in the same test. The
    // directories are members and stay, so the config file written above is still there until the
    // next line replaces it.
    TearDown();
    SetUp();
    WriteConfig(R"({"GameEditorSettings":{"boardStartLevelNumber":7}})");
    auto given = std::make_shared<Core::StickwrightConfig>();
    // The resource says 7 and the given asset 3. The pointer comparison below shows that the given
    // object is used as it is, not merged with the resource.
    given->GameEditorSettings.boardStartLevelNumber = 3;
    EXPECT_EQ(Build(given), given);
}

// One value of the wrong type rejects the whole asset. The log names the offending key, and the
// start goes on as if there were no file, with level number 2 from the defaults.
TEST_F(RootScopeConfig, AnUnreadableAssetCountsAsMissing) {
    WriteConfig(R"({"GameEditorSettings":{"boardStartLevelNumber":"two"}})");
    auto config = Build();
    EXPECT_TRUE(log_.ContainsSubstring("boardStartLevelNumber"));
    EXPECT_TRUE(log_.Contains("[GameLifetimeScope] StickwrightConfig is missing. Using runtime defaults."));
    EXPECT_EQ(config->GameEditorSettings.BoardStartLevelNumber(), 2);
}

TEST(ShippedConfig, HoldsTheDefaultsAndNoDeveloper) {
    Platform::Engine::Resources::SetRoot(TestSupport::SourceResources());
    auto config = Core::StickwrightConfig::LoadResource();
    // Cleared before the assertion, because a failing ASSERT returns from the test and would leave
    // the root set for later ones.
    Platform::Engine::Resources::ClearRoot();
    ASSERT_NE(config, nullptr);
    Core::StickwrightConfig defaults;
    EXPECT_EQ(Platform::Json::Write(*config), Platform::Json::Write(defaults));
}

// An entry marks a developer when isUser is false and its value equals the id exactly. "player-2"
// is listed but has isUser set, so it does not count, and neither a change of case nor a trailing
// space is forgiven.
TEST(DevUsers, OnlyNonUserEntriesMarkADeveloperByExactValue) {
    Core::DevUsersBlock block;
    block.users = {{"a", "dev-1", false}, {"b", "player-2", true}};
    struct Case {
        const char* id;
        bool dev;
    };
    const Case cases[] = {
        {"dev-1", true}, {"player-2", false}, {"DEV-1", false}, {"dev-1 ", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(block.IsDevUser(c.id), c.dev);
    }
}

TEST(GameStart, ADeveloperGetsTheConsoleOnceSignInCompletesAndAPlayerNever) {
    struct Case {
        const char* userId;
        bool console;
    };
    const Case cases[] = {{"dev-42", true}, {"player-7", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userId);
        GameRun::Options options;
        // The start is held back so that the template can be replaced before the root is made from
        // it.
        options.start = false;
        options.userId = c.userId;
        GameRun run(options);
        auto config = std::make_shared<Core::StickwrightConfig>();
        config->DevUsers.users.push_back({"tester", "dev-42", false});
        auto source = Platform::Engine::Resources::LoadTemplate(Core::GameLifetimeScope::TemplateName);
        ASSERT_TRUE(source);
        Platform::Engine::Template withConfig{
            source->name, [build = source->build, config](auto& root) {
                // The original build has to run first, since it adds the component that the next
                // line looks up. The lambda holds its own copies of that function and of the
                // config pointer, so it does not depend on the locals of this loop.
                build(root);
                root.template GetComponent<Core::GameLifetimeScope>()->stickwrightConfig = config;
            }};
        Platform::Engine::Resources::RegisterTemplate(withConfig);
        run.Start();
        // Sign-in answers after the entry point has started, so only the answer can start it.
        run.StepUntil([] { return Platform::Services::GamesService::GamesPlatform::IsAuthenticated(); }, 120);
        // Steps on after the sign-in so that the console has time to appear. Without this, finding
        // no console for player-7 would prove little.
        run.Step(2);
        EXPECT_EQ(Platform::Services::DebugConsole::DebugConsole::IsInitialized(), c.console);
    }
}

} // namespace
} // namespace Marrowfen::Stickwright
