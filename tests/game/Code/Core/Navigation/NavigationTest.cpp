/*
 * Drives scene loads and screen changes through the engine's scene manager, stepping its frames by
 * hand. The base fixture registers two scenes, makes Board the active one and records later loads
 * in a list; a test starts a transition, steps a few frames, then reads the returned task, the log
 * and that list. A derived fixture puts a resolver with three screens into the global service
 * locator, which is where view transitions find their target. Engine and locator state is shared
 * by the whole process, so it is reset both before and after a test.
 */
#include <gtest/gtest.h>

#include "game/Code/Core/Navigation/NavigationService.h"
#include "game/Code/Core/Navigation/SceneLoaderService.h"
#include "game/Code/Utils/ServiceLocator.h"
#include "platform/Core/Log.h"
#include "platform/DI/IInjectable.h"
#include "platform/DI/ScopeBuilder.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/SceneManager.h"
#include "platform/Engine/SceneObject.h"

namespace {

using namespace Marrowfen::Stickwright::Core::Navigation;
using Marrowfen::Stickwright::Utils::ServiceLocator;
using Platform::Async::FrameTask;
using Platform::DI::ScopeBuilder;
using Platform::DI::ServiceLifetime;
using Platform::DI::ServiceResolver;
using Platform::Engine::FrameLoop;
using Platform::Engine::SceneManager;

struct TitleScreen : IViewModel {};
struct ModeScreen : IViewModel {};
struct LevelsScreen : IViewModel {};
struct Unregistered : IViewModel {};

class NavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Engine::ResetForTests();
        ServiceLocator::Clear();
        for (const char* name : {"Title", "Board"}) {
            SceneManager::RegisterScene(name, [](Platform::Engine::Scene&) {});
        }
        // Subscribed before Board is loaded, so the handler also records that first load.
        loadedSubscription =
            SceneManager::SceneLoaded().Subscribe([this](const std::string& n) { loaded.push_back(n); });
        SceneManager::LoadScene("Board");
        // Drops the entry for Board made by the load above. From here on the list holds just what
        // the test itself loads.
        loaded.clear();
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to go before the fixture is destroyed.
        SceneManager::SceneLoaded().Unsubscribe(loadedSubscription);
        ServiceLocator::Clear();
        Platform::Engine::ResetForTests();
    }
    // Steps whole frames of a sixtieth of a second. The counts used below are enough for a load to
    // finish; they do not state its exact length.
    static void Frames(int count) { FrameLoop::StepFrames(count, 1.0 / 60.0); }
    // Keeps the progress lines in the order they were logged. Searching backwards from position 0
    // can match only at the front of the text, so this is a prefix test, and an error line that
    // mentions a scene is left out.
    static std::vector<std::string> ProgressLines(const Platform::Log::Capture& log) {
        std::vector<std::string> lines;
        for (const auto& text : log.Texts())
            if (text.rfind("Scene Loading Progress: ", 0) == 0)
                lines.push_back(text);
        return lines;
    }

    // Must stay declared above navigation, which is built from it; members are initialized in
    // declaration order.
    std::shared_ptr<SceneLoaderService> loader = std::make_shared<SceneLoaderService>();
    NavigationService navigation{loader};
    std::vector<std::string> loaded;
    Platform::Engine::Signal<const std::string&>::Id loadedSubscription = 0;
};

TEST_F(NavigationTest, SceneLoadLogsProgressEachFrameUntilTheSceneIsActive) {
    // Capture has to begin before the load, or the first progress line could be missed.
    Platform::Log::Capture log;
    FrameTask<> task = loader->LoadSceneAsync("Title");
    Frames(5);
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Title");
    EXPECT_EQ(loaded, std::vector<std::string>{"Title"});
    auto lines = ProgressLines(log);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Scene Loading Progress: 0%");
    // Raw progress stops at 0.9 until the scene is activated, so 0.9 has to be shown as 100%, not
    // as 90%.
    EXPECT_EQ(lines.back(), "Scene Loading Progress: 100%") << "0.9 is the end of loading before activation";
}

TEST_F(NavigationTest, SceneLoadFailuresFailTheTaskAndLoadNothing) {
    struct Case {
        std::string scene;
        // Chooses the evidence to check: the exception's message and parameter, or a line in the
        // log.
        bool argumentFailure;
        std::string errorLine;
    };
    // An empty name is turned down as an argument. Nowhere is a usable name, but SetUp registers
    // no such scene, so the load itself fails and is logged.
    const Case cases[] = {
        {"", true, ""},
        {"Nowhere", false, "Error loading scene Nowhere: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        Platform::Log::Capture log;
        // Both failures arrive through the task; the call itself is expected not to throw.
        FrameTask<> task = loader->LoadSceneAsync(c.scene);
        Frames(3);
        ASSERT_TRUE(task.IsFaulted());
        if (c.argumentFailure) {
            try {
                // Rethrowing is the way to reach the typed error behind the exception pointer. An
                // error of another type passes the catch below and fails the test.
                std::rethrow_exception(task.Exception());
            } catch (const Platform::InvalidArgumentError& e) {
                EXPECT_EQ(e.Message(), "Scene name cannot be null or empty");
                EXPECT_EQ(e.Parameter(), "sceneName");
            }
        } else {
            EXPECT_TRUE(log.ContainsSubstring(c.errorLine));
        }
        EXPECT_TRUE(ProgressLines(log).empty());
        EXPECT_TRUE(loaded.empty());
        EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Board");
    }
}

TEST_F(NavigationTest, TransitionToTitleMarksTheReturnFromABoardBeforeLoading) {
    EXPECT_FALSE(navigation.IsFromBoard());
    // Board is already active here. Going from Board to Board leaves the flag false, so the target
    // counts as well as the scene being left.
    FrameTask<> toBoard = navigation.TransitionToSceneAsync("Board");
    EXPECT_FALSE(navigation.IsFromBoard());
    Frames(3);
    ASSERT_TRUE(toBoard.IsSucceeded());

    FrameTask<> toTitle = navigation.TransitionToSceneAsync("Title");
    // Checked before any frame runs: the flag is set inside the call, while the load is still
    // open, so the scene being loaded can already read it.
    EXPECT_TRUE(navigation.IsFromBoard());
    EXPECT_FALSE(toTitle.IsCompleted());
    Frames(3);
    EXPECT_TRUE(toTitle.IsSucceeded());
    EXPECT_TRUE(navigation.IsFromBoard());
}

TEST_F(NavigationTest, DoubleTapOnLevelsStartsOneSceneLoad) {
    FrameTask<> first = navigation.TransitionToSceneAsync("Title");
    FrameTask<> second = navigation.TransitionToSceneAsync("Title");
    // While a load is running, the service hands back the task of that load, so callers share one
    // outcome.
    EXPECT_EQ(first, second);
    // One frame leaves the load unfinished. Were it already over, the third call would start a
    // load of its own.
    Frames(1);
    FrameTask<> third = navigation.TransitionToSceneAsync("Title"); // a tap one frame later
    EXPECT_EQ(first, third);
    Frames(5);
    EXPECT_TRUE(first.IsSucceeded());
    EXPECT_EQ(loaded, std::vector<std::string>{"Title"});

    // Once the load is over, the next transition loads again.
    FrameTask<> later = navigation.TransitionToSceneAsync("Board");
    Frames(5);
    EXPECT_TRUE(later.IsSucceeded());
    EXPECT_EQ(loaded, (std::vector<std::string>{"Title", "Board"}));
}

TEST_F(NavigationTest, TransitionCarriesTheLoadersFailure) {
    // Returns a task that has already failed, so the test needs no frames to see the outcome.
    struct FailingLoader : ISceneLoaderService {
        FrameTask<> LoadSceneAsync(const std::string&) override {
            return FrameTask<>::FromException(Platform::InvalidOperationError("no disk"));
        }
    };
    NavigationService failing(std::make_shared<FailingLoader>());
    EXPECT_TRUE(failing.TransitionToSceneAsync("Title").IsFaulted());
    EXPECT_TRUE(failing.TransitionToSceneAsync("Title").IsFaulted())
        << "a failed transition does not block the next";
}

// Adds three screens that can be resolved. Unregistered is not among them, which is what makes
// resolving it fail.
class ScreenNavigationTest : public NavigationTest {
protected:
    void SetUp() override {
        // Has to run first: it clears the locator and would otherwise remove the resolver
        // registered below.
        NavigationTest::SetUp();
        ScopeBuilder builder;
        builder.RegisterInstance(title);
        builder.RegisterInstance(mode);
        builder.RegisterInstance(levels);
        resolver = builder.Build();
        ServiceLocator::Register<ServiceResolver>(resolver);
    }
    std::shared_ptr<TitleScreen> title = std::make_shared<TitleScreen>();
    std::shared_ptr<ModeScreen> mode = std::make_shared<ModeScreen>();
    std::shared_ptr<LevelsScreen> levels = std::make_shared<LevelsScreen>();
    std::shared_ptr<ServiceResolver> resolver;
};

TEST_F(ScreenNavigationTest, TransitionHidesTheCurrentScreenAndShowsTheTarget) {
    title->IsVisible.SetValue(true);
    // The current screen is passed as an object and the target is named by type. The change is
    // complete when the call returns, so no frame is stepped.
    navigation.TransitionToView<ModeScreen>(*title);
    EXPECT_FALSE(title->IsVisible.Value());
    EXPECT_TRUE(mode->IsVisible.Value());

    // Two transitions in one frame, each from the screen shown last: only the last target shows.
    navigation.TransitionToView<LevelsScreen>(*mode);
    navigation.TransitionToView<TitleScreen>(*levels);
    EXPECT_TRUE(title->IsVisible.Value());
    EXPECT_FALSE(mode->IsVisible.Value());
    EXPECT_FALSE(levels->IsVisible.Value());
}

TEST_F(ScreenNavigationTest, FailedResolveLeavesTheCurrentScreenVisibleAndRaises) {
    mode->IsVisible.SetValue(true);
    // The target must be resolved before the current screen is hidden. In the other order, a
    // failed resolve would leave the player with no screen at all.
    EXPECT_THROW(navigation.TransitionToView<Unregistered>(*mode), Platform::InvalidOperationError);
    EXPECT_TRUE(mode->IsVisible.Value());

    ServiceLocator::Clear();
    // TitleScreen itself is registered; this time the resolver is missing from the locator, which
    // gives a different error type.
    EXPECT_THROW(navigation.TransitionToView<TitleScreen>(*mode), Platform::KeyNotFoundError);
    EXPECT_TRUE(mode->IsVisible.Value());
    EXPECT_FALSE(title->IsVisible.Value());
}

class InjectedView : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    void Inject(ServiceResolver& r) override { screen = r.Resolve<TitleScreen>(); }
    // Stays null unless Inject has run, so comparing it with the registered title shows that
    // injection took place.
    std::shared_ptr<TitleScreen> screen;
};

TEST_F(ScreenNavigationTest, InstantiateViewGivesAnInjectedComponentOfARegisteredTemplate) {
    Platform::Log::Capture log;
    EXPECT_TRUE(navigation.InstantiateView<InjectedView>("popup").IsMissing());
    EXPECT_TRUE(log.Contains("No prefab registered for view id popup."));

    // This template adds no component. The call then gives a missing view and a log line, not an
    // exception, just as for an unknown id.
    navigation.RegisterViewPrefab("empty", {"Empty", [](Platform::Engine::SceneObject&) {}});
    EXPECT_TRUE(navigation.InstantiateView<InjectedView>("empty").IsMissing());
    EXPECT_TRUE(log.ContainsSubstring("Prefab for viewId empty does not contain component of type "));

    navigation.RegisterViewPrefab(
        "popup", {"Popup", [](Platform::Engine::SceneObject& root) { root.AddComponent<InjectedView>(); }});
    auto view = navigation.InstantiateView<InjectedView>("popup");
    // Stops the test here if the view is missing, since the next line dereferences it.
    ASSERT_FALSE(view.IsMissing());
    EXPECT_EQ(view->screen, title);
}

} // namespace
