/*
 * Drives single windows through show, hide and close, and checks what each step does to the
 * object, the events, the lifetime token and the returned task. Scripted transitions hold a step
 * open until the test settles it, so the state in between can be seen. Later tests add close
 * guards, closing through the manager, and button clicks. The last ones destroy windows or their
 * manager midway, then check validation.
 */
#include "platform/Core/Log.h"
#include "platform/UI/Button.h"
#include "tests/vantelle/Runtime/Core/WindowFixture.h"

namespace WindowTests {
namespace {

class WindowBehaviourTest : public WindowFixture {};

// The object is switched on before the transition plays, but the task and Shown wait for its end.
TEST_F(WindowBehaviourTest, ShowActivatesAfterTransitionRaisesShownOnceAndRenewsLifetimeWhenShownAgain) {
    auto& window = MakeWindow("Dialog");
    auto& transition = AddTransition(window);
    int shown = 0;
    auto sub = window.Shown().Subscribe([&] { ++shown; });

    auto first = window.ShowAsync();
    EXPECT_TRUE(window.Object().ActiveSelf());
    EXPECT_FALSE(first.IsCompleted());
    ASSERT_EQ(transition.plays.size(), 1u);
    EXPECT_TRUE(transition.plays[0]->in);
    EXPECT_EQ(shown, 0);
    transition.FinishLast();
    EXPECT_TRUE(first.IsSucceeded());
    EXPECT_EQ(shown, 1);

    // The token is kept from before the second show, because that show replaces it: work tied to
    // the old token is cancelled, though the window never left the screen.
    const StopToken before = window.LifetimeToken();
    auto again = window.ShowAsync();
    EXPECT_TRUE(again.IsSucceeded());
    EXPECT_TRUE(before.IsCancellationRequested());
    EXPECT_FALSE(window.LifetimeToken().IsCancellationRequested());
    EXPECT_EQ(transition.plays.size(), 1u) << "no second transition";
    EXPECT_EQ(shown, 1);
}

TEST_F(WindowBehaviourTest, HideCancelsLifetimeAtOnceAndDeactivatesWithHiddenAfterTransition) {
    auto& window = MakeWindow("Dialog");
    auto& transition = AddTransition(window, true);
    int hidden = 0;
    auto sub = window.Hidden().Subscribe([&] { ++hidden; });

    EXPECT_TRUE(window.HideAsync().IsSucceeded());
    EXPECT_EQ(hidden, 0) << "hiding a hidden window does nothing";

    ASSERT_TRUE(window.ShowAsync().IsSucceeded());
    // The transition was instant so that the show could finish; from here on the hide stays
    // pending until FinishLast.
    transition.instant = false;
    const StopToken lifetime = window.LifetimeToken();
    auto hide = window.HideAsync();
    // The lifetime ends when the hide starts, not when it finishes, while the object stays active
    // for the transition.
    EXPECT_TRUE(lifetime.IsCancellationRequested());
    EXPECT_TRUE(window.Object().ActiveSelf());
    transition.FinishLast();
    EXPECT_TRUE(hide.IsSucceeded());
    EXPECT_FALSE(window.IsShown());
    EXPECT_EQ(hidden, 1);
}

// A failed show is not rolled back: the exception reaches the caller's task and the object stays
// on.
TEST_F(WindowBehaviourTest, FailedTransitionFailsShowLeavesObjectActiveAndRaisesNoShown) {
    auto& window = MakeWindow("Dialog");
    auto& transition = AddTransition(window);
    int shown = 0;
    auto sub = window.Shown().Subscribe([&] { ++shown; });
    auto show = window.ShowAsync();
    transition.plays.back()->source.TrySetException(InvalidOperationError("broken"));
    EXPECT_TRUE(show.IsFaulted());
    EXPECT_TRUE(window.Object().ActiveSelf());
    EXPECT_EQ(shown, 0);
}

TEST_F(WindowBehaviourTest, DestroyedDuringShowTransitionCompletesWithoutShownAndEndsLifetime) {
    auto& window = MakeWindow("Dialog");
    auto& transition = AddTransition(window);
    int shown = 0;
    auto sub = window.Shown().Subscribe([&] { ++shown; });
    auto show = window.ShowAsync();
    const StopToken lifetime = window.LifetimeToken();
    // Shared ownership of the play keeps its source alive after the transition component has been
    // destroyed with the window, so it can still be settled below.
    auto source = transition.plays.back();
    Engine::Destroy(window.Object());
    Frames(1);
    EXPECT_TRUE(lifetime.IsCancellationRequested());
    source->source.TrySetResult();
    // The show ends as a success, not a fault, so a caller that needs the window must check that
    // it still exists.
    EXPECT_TRUE(show.IsSucceeded());
    EXPECT_EQ(shown, 0);
}

TEST_F(WindowBehaviourTest, TransitionComponentThatIsNoTransitionShowsAndHidesAtOnce) {
    auto& window = MakeWindow("Dialog");
    // An image is a component but has no transition to play, so showing and hiding go on as if
    // none were set.
    window.transitionBehaviour = window.Object().AddComponent<UI::Image>();
    EXPECT_TRUE(window.ShowAsync().IsSucceeded());
    EXPECT_TRUE(window.IsShown());
    EXPECT_TRUE(window.HideAsync().IsSucceeded());
    EXPECT_FALSE(window.IsShown());
}

// The caller's token stays linked to the lifetime after the show has finished. Cancelling it late
// stops the window's work but does not hide the window.
TEST_F(WindowBehaviourTest, CancellingTheShowTokenLaterEndsTheLifetimeButTheWindowStaysShown) {
    auto& window = MakeWindow("Dialog");
    StopSource caller;
    ASSERT_TRUE(window.ShowAsync(caller.Token()).IsSucceeded());
    caller.Cancel();
    EXPECT_TRUE(window.LifetimeToken().IsCancellationRequested());
    EXPECT_TRUE(window.IsShown());
}

// A key of blanks alone counts as none, and the window then answers with its object's name: " \t "
// gives Dialog, while "settings" is used as it is.
TEST_F(WindowBehaviourTest, KeyIsTheFieldUnlessBlank) {
    struct Case {
        std::string key;
        std::string expected;
    };
    const Case cases[] = {{"", "Dialog"}, {" \t ", "Dialog"}, {"settings", "settings"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("key '" + c.key + "'");
        auto& window = MakeWindow("Dialog");
        window.key = c.key;
        EXPECT_EQ(window.Key(), c.expected);
    }
}

TEST_F(WindowBehaviourTest, CloseGuardVetoesEachCloseUntilClearedWithTheSameGuard) {
    auto& window = MakeWindow("Dialog");
    ASSERT_TRUE(window.ShowAsync().IsSucceeded());
    int asked = 0;
    bool allow = false;
    // Kept in a variable because clearing needs this very guard; an equal-looking new one would
    // not match.
    WindowCloseGuard guard([&](StopToken) {
        ++asked;
        return FrameTask<bool>::FromResult(allow);
    });
    window.SetCloseGuard(guard);

    // A vetoed close still completes successfully. Only IsShown tells the caller that the window
    // stayed open.
    EXPECT_TRUE(window.CloseAsync().IsSucceeded());
    EXPECT_TRUE(window.IsShown());
    EXPECT_TRUE(window.CloseAsync().IsSucceeded());
    EXPECT_EQ(asked, 2) << "every close asks again";

    window.ClearCloseGuard(WindowCloseGuard([](StopToken) { return FrameTask<bool>::FromResult(true); }));
    EXPECT_TRUE(window.HasCloseGuard()) << "another guard does not clear this one";
    window.ClearCloseGuard(guard);
    EXPECT_FALSE(window.HasCloseGuard());
    EXPECT_TRUE(window.CloseAsync().IsSucceeded());
    EXPECT_FALSE(window.IsShown());
}

TEST_F(WindowBehaviourTest, FailingGuardFailsTheCloseAndLeavesTheWindowOpenForTheNextClose) {
    auto& window = MakeWindow("Dialog");
    ASSERT_TRUE(window.ShowAsync().IsSucceeded());
    window.SetCloseGuard(WindowCloseGuard(
        [](StopToken) { return FrameTask<bool>::FromException(InvalidOperationError("guard failed")); }));
    // Unlike a veto, a failure inside the guard reaches the caller as a faulted task. The window
    // stays open in both cases.
    EXPECT_TRUE(window.CloseAsync().IsFaulted());
    EXPECT_TRUE(window.IsShown());
    window.SetCloseGuard(nullptr);
    EXPECT_TRUE(window.CloseAsync().IsSucceeded());
    EXPECT_FALSE(window.IsShown());
}

TEST_F(WindowBehaviourTest, SecondCloseWhileClosingCompletesAtOnceAndAFailedHideClearsClosing) {
    auto& window = MakeWindow("Dialog");
    auto& transition = AddTransition(window, true);
    ASSERT_TRUE(window.ShowAsync().IsSucceeded());
    transition.instant = false;
    auto first = window.CloseAsync();
    EXPECT_FALSE(first.IsCompleted());
    // The second close succeeds while the first still waits for its transition, so its completion
    // does not mean that the window is gone.
    EXPECT_TRUE(window.CloseAsync().IsSucceeded());
    // The two plays are the show and the first hide.
    EXPECT_EQ(transition.plays.size(), 2u) << "the second close starts no hide";
    // The failure must also end the closing state. If it did not, the close below would return at
    // once and the count of plays would stay at 2 instead of reaching 3.
    transition.plays.back()->source.TrySetException(InvalidOperationError("hide failed"));
    EXPECT_TRUE(first.IsFaulted());

    transition.instant = true;
    EXPECT_TRUE(window.CloseAsync().IsSucceeded());
    EXPECT_EQ(transition.plays.size(), 3u) << "a later close runs again";
}

// The injected window is shown by the manager and leaves its stack on closing. The loose one was
// never given a manager, so closing it amounts to hiding it.
TEST_F(WindowBehaviourTest, InjectedWindowClosesThroughTheManagerAndAnUninjectedOneHidesItself) {
    auto& injected = MakeWindow("Injected");
    Show(injected);
    EXPECT_EQ(StackOf(), std::vector<IWindow*>{&injected});
    EXPECT_TRUE(injected.CloseAsync().IsSucceeded());
    EXPECT_TRUE(StackOf().empty());
    EXPECT_FALSE(injected.IsShown());

    auto& loose = MakeWindow("Loose", true, false);
    ASSERT_TRUE(loose.ShowAsync().IsSucceeded());
    EXPECT_TRUE(loose.CloseAsync().IsSucceeded());
    EXPECT_FALSE(loose.IsShown());
}

TEST_F(WindowBehaviourTest, BackdropButtonClosesOnlyWhileAllowedAndCloseButtonAlways) {
    auto& window = MakeWindow("Dialog");
    auto& backdrop = SceneObject::CreateUI("Backdrop", &window.Object()).AddComponent<UI::Button>();
    auto& close = SceneObject::CreateUI("Close", &window.Object()).AddComponent<UI::Button>();
    int foreign = 0;
    // Subscribed before the window is shown, and gone afterwards: the window removes other
    // listeners from its backdrop button.
    backdrop.onClick.Subscribe([&] { ++foreign; });
    window.backdropButton = backdrop;
    window.closeButton = close;

    ASSERT_TRUE(window.ShowAsync().IsSucceeded());
    // The flag is changed while the window is shown and takes effect at the next click, so it is
    // read at each click.
    window.closeOnBackdrop = false;
    backdrop.onClick.Raise();
    EXPECT_TRUE(window.IsShown());
    EXPECT_EQ(foreign, 0) << "the window owns its backdrop's clicks";

    window.closeOnBackdrop = true;
    backdrop.onClick.Raise();
    EXPECT_FALSE(window.IsShown());

    window.closeOnBackdrop = false;
    ASSERT_TRUE(window.ShowAsync().IsSucceeded());
    close.onClick.Raise();
    EXPECT_FALSE(window.IsShown());
    // The window has been shown twice by now; one subscription means that showing again does not
    // add another.
    EXPECT_EQ(close.onClick.Count(), 1u);
}

TEST_F(WindowBehaviourTest, TapsOnItsButtonsAfterTheWindowIsDestroyedDoNothing) {
    EnableInput();
    // Buttons that outlive the window: they sit on a screen, outside the window's hierarchy.
    UIRect& screens = *uiRoot->screensRoot;
    // The button covers 10 to 60 on both axes, so the tap at 35, 35 hits its middle. The backdrop
    // starts at x 100, and its middle is at 125, 35.
    auto& close = MakeButton("Close", screens, 10, 10, 50, 50);
    auto& backdrop = MakeButton("Backdrop", screens, 100, 10, 50, 50);
    auto& window = MakeWindow("Dialog", false); // no blocker over the buttons
    window.closeButton = close;
    window.backdropButton = backdrop;
    Show(window);
    Tap({35, 35});
    EXPECT_FALSE(window.IsShown()) << "a tap on the close button closes the window";
    Show(window);
    Tap({125, 35});
    EXPECT_FALSE(window.IsShown()) << "a tap on the backdrop closes the window";
    Show(window);

    Engine::Destroy(window.Object());
    // Until the frame ends the subscriptions may still be there, so a click in this gap must be
    // ignored by the destroyed window.
    close.onClick.Raise(); // still in the frame of the destruction
    backdrop.onClick.Raise();
    Frames(1); // the window is gone for good
    // The buttons live on, so the window has to take its own handlers off them.
    EXPECT_EQ(close.onClick.Count(), 0u);
    EXPECT_EQ(backdrop.onClick.Count(), 0u);
    Tap({35, 35});
    Tap({125, 35});
    EXPECT_TRUE(StackOf().empty());
}

TEST_F(WindowBehaviourTest, ATapOnTheBlockerAfterItsManagerIsDestroyedDoesNothing) {
    EnableInput();
    auto& window = MakeWindow("Dialog");
    Show(window);
    Frames(10);
    SceneObject* blocker = Blocker();
    ASSERT_NE(blocker, nullptr);
    // A reference, not a plain pointer, because it is asked after the destruction whether its
    // button is gone.
    const Ref<UI::Button> button(blocker->GetComponent<UI::Button>());

    Engine::Destroy(manager->Object());
    button->onClick.Raise(); // still in the frame of the destruction
    EXPECT_TRUE(window.IsShown());
    Frames(1);
    EXPECT_TRUE(button.IsMissing()) << "the blocker goes with its manager";
    // The middle of the 400 x 300 screen, where the blocker would have caught the tap.
    Tap({200, 150});
    EXPECT_TRUE(window.IsShown());
}

// No frame is stepped after the destruction, so the C++ object can still be called. Each call then
// completes successfully without doing anything, instead of failing.
TEST_F(WindowBehaviourTest, DestroyedWindowIgnoresShowHideAndClose) {
    auto& window = MakeWindow("Dialog");
    ASSERT_TRUE(window.ShowAsync().IsSucceeded());
    Engine::Destroy(window.Object());
    EXPECT_FALSE(window.IsShown());
    EXPECT_TRUE(window.HideAsync().IsSucceeded());
    EXPECT_TRUE(window.CloseAsync().IsSucceeded());
    EXPECT_TRUE(window.ShowAsync().IsSucceeded());
}

// Validation is called by hand, first without a key and then with one. The exact list of one
// warning shows that the second call adds none.
TEST_F(WindowBehaviourTest, SingleInstanceWithoutKeyWarnsOnValidation) {
    Log::Capture log;
    auto& window = MakeWindow("Dialog");
    window.isSingleInstance = true;
    window.OnValidate();
    window.key = "dialog";
    window.OnValidate();
    EXPECT_EQ(
        log.Texts(Log::Level::Warning),
        std::vector<std::string>{"WindowBehaviour: isSingleInstance requires an explicit non-empty key."});
}

} // namespace
} // namespace WindowTests
