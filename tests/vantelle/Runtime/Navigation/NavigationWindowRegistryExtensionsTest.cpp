/*
 * Tests pushing and replacing windows by id through the registry extensions, which load a template
 * for the id and hand it to the navigation service. A fake registry serves templates from a table,
 * and its hold, like the presenter's, lets a test stop the work midway to look at joined or
 * cancelled calls. Failures are read from the returned task, as text or as the thrown error type,
 * and the counters for loads and presentations show how far a call got.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/Json/EnumNames.h"
#include "tests/vantelle/Runtime/Navigation/NavigationTestSupport.h"
#include "vantelle/Runtime/Navigation/NavigationWindowRegistryExtensions.h"

namespace NavigationTests {

// Missing is a named id that gets no template, for the paths where a load finds nothing.
enum class WindowId { Home, Confirm, Missing };
// Declares no EnumNames, so the refusal messages show how such ids read: 'First' for the member,
// '9' for a value that is none.
enum class PlainId { First = 4 };

} // namespace NavigationTests

// A specialization has to stand in a namespace that encloses the primary template, so the test
// namespace is closed before it and opened again after it.
template <> struct Platform::Json::EnumNames<NavigationTests::WindowId> {
    static constexpr std::pair<NavigationTests::WindowId, std::string_view> values[] = {
        {NavigationTests::WindowId::Home, "Home"},
        {NavigationTests::WindowId::Confirm, "Confirm"},
        {NavigationTests::WindowId::Missing, "Missing"}};
};

namespace NavigationTests {
namespace {

using Extensions = Navigation::NavigationWindowRegistryExtensions;

// Serves templates from a table; loads can be held, and each waiter honours its own token.
template <class TId> class FakeRegistry final : public Integration::IWindowPrefabRegistry<TId> {
public:
    FrameTask<WindowRef> LoadWindowPrefabAsync(TId id, StopToken token = {}) override {
        // Counted before the lookup, so a load for an unknown id counts too. An unknown id gives
        // an empty reference, not a failure, and the refusal has to come from further up.
        ++loads;
        auto it = prefabs.find(id);
        WindowRef prefab = it == prefabs.end() ? WindowRef{} : it->second;
        // Wrapped so that a cancelled token ends the wait even while the hold is closed.
        return Platform::Async::WithCancellation(Serve(hold.Wait(), prefab), token);
    }
    void Release(TId) override {}
    void ReleaseAll() override {}

    std::map<TId, WindowRef> prefabs;
    Hold hold;
    int loads = 0;

private:
    // Static, with its arguments by value: the coroutine keeps its own copies across the wait and
    // needs neither the registry nor its table afterwards.
    static FrameTask<WindowRef> Serve(FrameTask<> held, WindowRef prefab) {
        co_await held;
        co_return prefab;
    }
};

class NavigationWindowRegistryTest : public NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        registry = std::make_shared<FakeRegistry<WindowId>>();
        registry->prefabs[WindowId::Home] = WindowRef(Screen("home").Get());
        registry->prefabs[WindowId::Confirm] = WindowRef(MakePrefab<ConfirmWindow>({"confirm", true}).Get());
    }
    std::shared_ptr<FakeRegistry<WindowId>> registry;
};

TEST_F(NavigationWindowRegistryTest, MissingArgumentsEndTheTask) {
    struct Case {
        bool navigation;
        bool registry;
        std::string failure;
    };
    // With both missing, the navigation service is the one reported, so it takes precedence over
    // the registry.
    for (const Case& c : {Case{false, true, "null:navigation"}, Case{true, false, "null:registry"},
                          Case{false, false, "null:navigation"}}) {
        SCOPED_TRACE(c.failure);
        std::shared_ptr<Navigation::INavigationService> nav = c.navigation ? navigation : nullptr;
        std::shared_ptr<Integration::IWindowPrefabRegistry<WindowId>> reg = c.registry ? registry : nullptr;
        EXPECT_EQ(FailureText(Extensions::PushAsync(nav, WindowId::Home, reg)), c.failure);
        EXPECT_EQ(FailureText(Extensions::ReplaceAsync(nav, WindowId::Home, reg)), c.failure);
        EXPECT_EQ(FailureText(Extensions::PushForResultAsync<WindowId, ConfirmWindow, int>(
                      nav, WindowId::Confirm, reg)),
                  c.failure);
    }
    EXPECT_EQ(registry->loads, 0);
}

TEST_F(NavigationWindowRegistryTest, PushesByIdCoalesceAndHandTheWindowBack) {
    // Holding the show keeps the first push in progress when the second arrives, so the second
    // joins it: one window, presented once, handed to both.
    presenter->showHold.Close();
    int configured = 0;
    auto first =
        Extensions::PushAsync(navigation, WindowId::Home, registry, [&](WindowBehaviour&) { ++configured; });
    auto second = Extensions::PushAsync(navigation, WindowId::Home, registry);
    presenter->showHold.Open();
    ASSERT_TRUE(first.IsSucceeded());
    ASSERT_TRUE(second.IsSucceeded());
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(first.Result()->Key(), "home");
    EXPECT_EQ(presenter->presented, 1);
    EXPECT_EQ(configured, 1);
}

TEST_F(NavigationWindowRegistryTest, AResultPushByIdDeliversTheWindowsResult) {
    auto result =
        Extensions::PushForResultAsync<WindowId, ConfirmWindow, int>(navigation, WindowId::Confirm, registry);
    ASSERT_EQ(presenter->instances.size(), 1u);
    auto window = presenter->instances.front().As<ConfirmWindow>();
    ASSERT_TRUE(window->CloseWithResultAsync(42).IsSucceeded());
    ASSERT_TRUE(result.IsSucceeded());
    EXPECT_EQ(result.Result(), 42);
}

TEST_F(NavigationWindowRegistryTest, AResultPushRefusesATemplateOfAnotherType) {
    auto plainRegistry = std::make_shared<FakeRegistry<PlainId>>();
    plainRegistry->prefabs[PlainId::First] = WindowRef(MakePrefab<WindowBehaviour>({"plain", true}).Get());
    struct Case {
        std::string name;
        FrameTask<int> task;
        std::string message;
    };
    // The message gives the id's text, the type found and the type expected; an empty reference
    // reads as 'null'.
    const std::vector<Case> cases = {
        {"plain window",
         Extensions::PushForResultAsync<WindowId, ConfirmWindow, int>(navigation, WindowId::Home, registry),
         "Window 'Home' prefab is 'ScreenWindow', expected 'ConfirmWindow'."},
        {"no template",
         Extensions::PushForResultAsync<WindowId, ConfirmWindow, int>(navigation, WindowId::Missing,
                                                                      registry),
         "Window 'Missing' prefab is 'null', expected 'ConfirmWindow'."},
        {"id of an enumeration that declares no names",
         Extensions::PushForResultAsync<PlainId, ConfirmWindow, int>(navigation, PlainId::First,
                                                                     plainRegistry),
         "Window 'First' prefab is 'WindowBehaviour', expected 'ConfirmWindow'."},
        {"id that is no member",
         Extensions::PushForResultAsync<PlainId, ConfirmWindow, int>(navigation, static_cast<PlainId>(9),
                                                                     plainRegistry),
         "Window '9' prefab is 'null', expected 'ConfirmWindow'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.task.IsFaulted());
        EXPECT_THROW(c.task.Result(), Platform::InvalidOperationError);
        EXPECT_EQ(FailureText(c.task), c.message);
    }
    EXPECT_EQ(presenter->presented, 0);
}

TEST_F(NavigationWindowRegistryTest, CancellingWhileTheTemplateLoadsPresentsNothing) {
    registry->hold.Close();
    StopSource caller;
    auto push = Extensions::PushAsync(navigation, WindowId::Home, registry, {}, caller.Token());
    // Cancelled before the hold opens; opening it afterwards shows that the late template is not
    // presented.
    caller.Cancel();
    registry->hold.Open();
    EXPECT_TRUE(push.IsCanceled());
    EXPECT_EQ(presenter->presented, 0);
}

TEST_F(NavigationWindowRegistryTest, ReplacingWithAnIdWithoutTemplateClosesTheTopThenFails) {
    ASSERT_TRUE(Extensions::PushAsync(navigation, WindowId::Home, registry).IsSucceeded());
    // Replace closes the current top before it fails on the id without a template, so the screen
    // stack is left empty and the closed window is not brought back.
    auto replace = Extensions::ReplaceAsync(navigation, WindowId::Missing, registry);
    EXPECT_EQ(FailureText(replace), "null:windowPrefab");
    EXPECT_TRUE(navigation->ScreenStack().empty());
    auto push = Extensions::PushAsync(navigation, WindowId::Missing, registry);
    EXPECT_EQ(FailureText(push), "null:windowPrefab");
}

} // namespace
} // namespace NavigationTests
