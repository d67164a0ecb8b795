// The navigation layer over the real window core, as a host's scope installs it.
#include <gtest/gtest.h>

#include "platform/DI/ScopeBuilder.h"
#include "platform/DI/ServiceResolver.h"
#include "platform/Engine/Input.h"
#include "tests/vantelle/Runtime/Core/WindowFixture.h"
#include "vantelle/Runtime/Core/VantelleCoreInstaller.h"
#include "vantelle/Runtime/Navigation/INavigationService.h"
#include "vantelle/Runtime/Navigation/NavigationService.h"
#include "vantelle/Runtime/Navigation/ResultWindowBehaviour.h"

namespace WindowTests {
namespace {

using Marrowfen::Vantelle::Navigation::INavigationService;
using Marrowfen::Vantelle::Navigation::ModalConflictPolicy;
using Marrowfen::Vantelle::Navigation::NavigationPushOptions;
using Marrowfen::Vantelle::Navigation::NavigationService;
using Marrowfen::Vantelle::Navigation::ResultWindowBehaviour;

class ChoiceWindow : public ResultWindowBehaviour<std::string> {};

// SetUp installs the core into a scope around the fixture's manager and UI root and resolves the
// navigation service from it. A test pushes through the interface and reads the outcome from the
// manager's stack, from the tasks, or from the scene.
class NavigationThroughCoreTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Platform::DI::ScopeBuilder builder;
        VantelleCoreInstaller(manager, uiRoot).Install(builder);
        resolver = builder.Build();
        navigation = resolver->Resolve<INavigationService>();
        // Switching the holder off keeps the templates parented to it inactive. The last test also
        // counts its children, to tell templates from instances.
        holder = &SceneObject::Create("Templates");
        holder->SetActive(false);
    }
    void TearDown() override {
        // The service reference goes first, and the manager's back handler is cleared before the
        // scope is disposed, so the manager keeps no handler into a scope that has ended. The
        // manager may already be gone, since the last test destroys it; hence the check.
        navigation.reset();
        if (manager)
            manager->SetBackHandler(nullptr);
        resolver->Dispose();
        WindowFixture::TearDown();
    }

    // Makes a template of window type T and records on the object the source it was built from.
    // The build step captures its settings by value, so it can run again after this call has
    // returned and its arguments are gone.
    template <class T = WindowBehaviour>
    Ref<T> MakePrefab(const std::string& key, bool modal, bool singleInstance = false,
                      bool transition = false) {
        Engine::Template source{key,
                                [=](SceneObject& root) {
                                    auto& window = root.AddComponent<T>();
                                    window.key = key;
                                    window.isModal = modal;
                                    window.isSingleInstance = singleInstance;
                                    if (transition)
                                        window.transitionBehaviour = root.AddComponent<ScriptedTransition>();
                                },
                                true};
        auto& object = Engine::Instantiate(source, holder);
        object.SetName(key);
        object.SetSourceTemplate(source);
        return Ref<T>(object.GetComponent<T>());
    }

    // Holds Escape for one frame and lets it up for another. The second frame makes two calls in a
    // row read as two separate presses.
    void PressBack() {
        Engine::Input::PressKey(Engine::Key::Escape);
        Frames(1);
        Engine::Input::ReleaseKey(Engine::Key::Escape);
        Frames(1);
    }

    std::shared_ptr<Platform::DI::ServiceResolver> resolver;
    std::shared_ptr<INavigationService> navigation;
    SceneObject* holder = nullptr;
};

TEST_F(NavigationThroughCoreTest, TheBackKeyPopsThroughTheNavigationService) {
    auto screen = navigation->PushAsync<WindowBehaviour>(MakePrefab("home", false));
    auto modal = navigation->PushAsync<WindowBehaviour>(MakePrefab("dialog", true));
    ASSERT_TRUE(screen.IsSucceeded());
    ASSERT_TRUE(modal.IsSucceeded());
    EXPECT_EQ(StackOf().size(), 2u);

    PressBack();
    EXPECT_FALSE(modal.Result()->IsShown());
    EXPECT_TRUE(screen.Result()->IsShown());
    PressBack();
    EXPECT_FALSE(screen.Result()->IsShown());
    EXPECT_TRUE(StackOf().empty());
    // The service keeps screen and modal stacks of its own beside the manager's; both must have
    // followed the closes.
    auto& service = static_cast<NavigationService&>(*navigation);
    EXPECT_TRUE(service.ScreenStack().empty());
    EXPECT_TRUE(service.ModalStack().empty());
}

TEST_F(NavigationThroughCoreTest, AResultWindowWithATransitionSettlesAfterItsHideAndIsReusedOnceSettled) {
    auto prefab = MakePrefab<ChoiceWindow>("choice", true, true, true);
    auto first = navigation->PushForResultAsync<ChoiceWindow, std::string>(prefab);
    ASSERT_EQ(StackOf().size(), 1u);
    auto window = Ref<ChoiceWindow>(dynamic_cast<ChoiceWindow*>(StackOf().front()));
    auto* transition = window->Object().GetComponent<ScriptedTransition>();
    // Ends the show transition, so the window is open before the back key is pressed.
    transition->FinishLast();

    // Hidden by the back key with its out-transition running: cancelled once the lifetime ends.
    PressBack();
    EXPECT_TRUE(first.IsCanceled());
    transition->FinishLast();
    EXPECT_FALSE(window->IsShown());
    // The outcome is already settled as cancelled, and a settled outcome takes no later result.
    EXPECT_FALSE(window->TrySetResult("late"));

    // A fresh instance whose close is vetoed delivers its result and stays on the manager's stack.
    auto second = navigation->PushForResultAsync<ChoiceWindow, std::string>(prefab);
    ASSERT_EQ(StackOf().size(), 1u);
    auto fresh = Ref<ChoiceWindow>(dynamic_cast<ChoiceWindow*>(StackOf().front()));
    // The template is single-instance, yet this is a new object: the first window, hidden and
    // settled, is not presented again.
    EXPECT_NE(fresh, window);
    fresh->Object().GetComponent<ScriptedTransition>()->FinishLast();
    fresh->SetCloseGuard(WindowCloseGuard([](StopToken) { return FrameTask<bool>::FromResult(false); }));
    // The guard answers false, so the window stays open; the call still succeeds and the pusher
    // still gets the result.
    ASSERT_TRUE(fresh->CloseWithResultAsync("yes").IsSucceeded());
    ASSERT_TRUE(second.IsSucceeded());
    EXPECT_EQ(second.Result(), "yes");

    // The presenter reuses the live single-instance window, which answers at once with its outcome.
    const NavigationPushOptions allow(WindowPresentOptions::Default, ModalConflictPolicy::AllowMultiple);
    // AllowMultiple lets the push go ahead with a modal already open. The template's
    // single-instance mark then leads the presenter back to that window, so the stack stays at 1.
    auto again = navigation->PushForResultAsync<ChoiceWindow, std::string>(prefab, allow);
    ASSERT_TRUE(again.IsSucceeded());
    EXPECT_EQ(again.Result(), "yes");
    EXPECT_EQ(StackOf().size(), 1u);
}

TEST_F(NavigationThroughCoreTest, ACancelledModalPushLeavesNoBlockerOverTheScreen) {
    auto screen = navigation->PushAsync<WindowBehaviour>(MakePrefab("home", false));
    ASSERT_TRUE(screen.IsSucceeded());
    StopSource caller;
    auto modal =
        navigation->PushAsync<WindowBehaviour>(MakePrefab("dialog", true, false, true), {}, caller.Token());
    // Gives the blocker time to come up. Seeing it block here is what gives the inactive check
    // further down its meaning.
    Frames(10);
    ASSERT_TRUE(Blocker()->GetComponent<UI::GroupAlpha>()->blocksRaycasts);

    // Cancelled during the show transition: the presenter destroys the new instance.
    auto* transition =
        dynamic_cast<WindowBehaviour*>(StackOf().back())->Object().GetComponent<ScriptedTransition>();
    caller.Cancel();
    // Settles the running show as cancelled with the caller's own token, the way a transition that
    // honours the token would end.
    transition->plays.back()->source.TrySetCanceled(caller.Token());
    EXPECT_TRUE(modal.IsCanceled());
    Frames(10);
    EXPECT_FALSE(Blocker()->ActiveSelf());
    EXPECT_EQ(StackOf(), std::vector<IWindow*>{screen.Result().Get()});
    // A leftover entry for the destroyed dialog would take this key press instead of the screen.
    PressBack();
    EXPECT_FALSE(screen.Result()->IsShown()) << "the screen is the top window again";
}

TEST_F(NavigationThroughCoreTest, AfterTheManagersSceneIsGoneNavigationFailsCleanly) {
    ASSERT_TRUE(navigation->PushAsync<WindowBehaviour>(MakePrefab("home", false)).IsSucceeded());
    ASSERT_TRUE(navigation->PushAsync<WindowBehaviour>(MakePrefab("dialog", true)).IsSucceeded());
    auto presenter = resolver->Resolve<IWindowPresenter>();
    // The scene goes; the root scope, its navigation service and presenter and the templates stay.
    Engine::Destroy(manager->Object());
    Engine::Destroy(*canvas);
    // Destruction takes effect at the end of the frame, so one must pass before the calls below.
    Frames(1);

    auto pop = navigation->PopAsync();
    ASSERT_TRUE(pop.IsSucceeded());
    EXPECT_FALSE(pop.Result()) << "the destroyed windows are dropped";
    struct Case {
        const char* name;
        FrameTask<Ref<WindowBehaviour>> push;
    };
    // The pushes start while the table is built, so a call that threw instead of returning a
    // faulted task would end the test here. The table makes four templates besides the two pushed
    // earlier, so the final count compares 6 window components with 6 children of the holder.
    const Case cases[] = {
        {"a modal", navigation->PushAsync<WindowBehaviour>(MakePrefab("dialog", true))},
        {"a screen", navigation->PushAsync<WindowBehaviour>(MakePrefab("home", false))},
        {"a single instance", navigation->PushAsync<WindowBehaviour>(MakePrefab("one", false, true))},
        {"through the presenter",
         presenter->ShowAsync<WindowBehaviour>(MakePrefab("direct", false), WindowPresentOptions::Default)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.push.IsFaulted());
        EXPECT_THROW(c.push.Result(), Platform::ObjectDisposedError);
    }
    // Only the templates are left: no instance was made for a manager that is gone.
    EXPECT_EQ(Engine::FindObjectsOfType<WindowBehaviour>(true).size(), holder->ChildCount());
}

} // namespace
} // namespace WindowTests
