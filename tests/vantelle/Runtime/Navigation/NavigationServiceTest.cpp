/*
 * Checks what each navigation operation does to the windows and to the service's two stacks, one
 * for screens and one for modals. Most tests build a known stack with pushes, run one operation
 * and compare the stack keys, which run from bottom to top, with the shown state of the windows.
 * The fake manager keeps a stack of its own, so a window shown without the service is known there
 * but not to the service. The table-driven tests that push windows reuse one fixture for their
 * cases, so they clear the service's stacks first and compare the presenter's running count by
 * difference.
 */
#include <gtest/gtest.h>

#include "tests/vantelle/Runtime/Navigation/NavigationTestSupport.h"
#include "vantelle/Runtime/Utils/OutOfRangeValueError.h"

namespace NavigationTests {
namespace {

using Navigation::DuplicatePushPolicy;
using Navigation::ModalConflictPolicy;
using Navigation::ScreenPushMode;

using NavigationServiceTest = NavigationFixture;

TEST_F(NavigationServiceTest, ConstructorNamesTheMissingCollaborator) {
    struct Case {
        bool presenter;
        bool manager;
        std::string parameter;
    };
    // With both collaborators missing the error names the presenter, so that one is checked first.
    for (const Case& c : {Case{false, true, "presenter"}, Case{true, false, "windowManager"},
                          Case{false, false, "presenter"}}) {
        SCOPED_TRACE(c.parameter);
        try {
            NavigationService service(c.presenter ? presenter : nullptr, c.manager ? manager : nullptr);
            ADD_FAILURE() << "no failure";
        } catch (const Platform::ArgumentNullError& error) {
            EXPECT_EQ(error.Parameter(), c.parameter);
        }
    }
}

TEST_F(NavigationServiceTest, ScreenPushAppliesItsModeToTheShownWindows) {
    struct Case {
        std::string name;
        NavigationPushOptions options;
        std::vector<std::string> screens; // the service's screen stack after the push
        std::vector<std::string> modals;
    };
    const Core::WindowPresentOptions plain;
    // Each case starts from screens [home, shop] and the modal dialog, then pushes next. The
    // default options replace shop and close the dialog, which leaves [home, next] and no modals.
    const std::vector<Case> cases = {
        {"default", NavigationPushOptions::Default, {"home", "next"}, {}},
        {"all-zero means default", NavigationPushOptions{}, {"home", "next"}, {}},
        {"stack keeping modals",
         NavigationPushOptions(plain, ModalConflictPolicy::ReplaceTopModal,
                               DuplicatePushPolicy::CoalesceByKey, ScreenPushMode::Stack, false),
         {"home", "shop", "next"},
         {"dialog"}},
        {"stack closing modals",
         NavigationPushOptions(plain, ModalConflictPolicy::ReplaceTopModal,
                               DuplicatePushPolicy::CoalesceByKey, ScreenPushMode::Stack, true),
         {"home", "shop", "next"},
         {}},
        {"replace keeping modals",
         NavigationPushOptions(plain, ModalConflictPolicy::ReplaceTopModal,
                               DuplicatePushPolicy::CoalesceByKey, ScreenPushMode::Replace, false),
         {"home", "next"},
         {"dialog"}},
        {"clear and push ignores the modal flag",
         NavigationPushOptions(plain, ModalConflictPolicy::ReplaceTopModal,
                               DuplicatePushPolicy::CoalesceByKey, ScreenPushMode::ClearAndPush, false),
         {"next"},
         {}},
    };
    // Stack mode with the last flag false only adds windows, so the starting stacks build up in
    // the order of the pushes.
    const NavigationPushOptions stack(plain, ModalConflictPolicy::AllowMultiple,
                                      DuplicatePushPolicy::CoalesceByKey, ScreenPushMode::Stack, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(navigation->ClearAsync().IsSucceeded());
        Pushed(Screen("home"), stack);
        Pushed(Screen("shop"), stack);
        Pushed(Modal("dialog"), stack);
        auto next = Pushed(Screen("next"), c.options);

        EXPECT_EQ(Keys(navigation->ScreenStack()), c.screens);
        EXPECT_EQ(Keys(navigation->ModalStack()), c.modals);
        EXPECT_TRUE(next->IsShown());
        // The presenter's list also holds the copies of earlier cases. Each surviving one must be
        // shown exactly when the service still tracks it, so a window dropped from a stack but
        // left on screen fails here. Copies keyed next are skipped.
        for (const auto& window : presenter->instances)
            if (!window.IsMissing() && window->Key() != "next") {
                const auto& screens = navigation->ScreenStack();
                const auto& modals = navigation->ModalStack();
                // The two counts are added so that a window found on either stack counts as
                // tracked.
                const bool tracked = std::count(screens.begin(), screens.end(), window) +
                                         std::count(modals.begin(), modals.end(), window) >
                                     0;
                EXPECT_EQ(window->IsShown(), tracked) << window->Key();
            }
    }
}

TEST_F(NavigationServiceTest, ModalPushAppliesItsConflictPolicyToTheManagersStack) {
    struct Case {
        ModalConflictPolicy policy;
        std::vector<bool> shownAfter; // lower, upper (shown without the service), the new modal
        bool presented;
    };
    // The manager's stack is [lower, upper] before each push, while the service has pushed only
    // lower. Replacing the top modal therefore hides upper and keeps lower, which shows that the
    // policy follows the manager's stack and not the service's.
    for (const Case& c : {Case{ModalConflictPolicy::AllowMultiple, {true, true, true}, true},
                          Case{ModalConflictPolicy::ReplaceTopModal, {true, false, true}, true},
                          Case{ModalConflictPolicy::CloseAllModals, {false, false, true}, true},
                          Case{ModalConflictPolicy::PreventNew, {true, true, false}, false}}) {
        SCOPED_TRACE(static_cast<int>(c.policy));
        ASSERT_TRUE(navigation->ClearAsync().IsSucceeded());
        for (const auto& entry : manager->Stack())
            if (!entry.IsMissing())
                Platform::Async::Forget(manager->HideAsync(entry));

        auto lower = Pushed(Modal("lower"), NavigationPushOptions(Core::WindowPresentOptions::Default,
                                                                  ModalConflictPolicy::AllowMultiple));
        auto upper = Modal("upper");
        upper->Object().SetActive(false);
        // This window does not go through the presenter, so the test must hand it the manager
        // itself, as FakePresenter does for its copies.
        upper->Construct(manager);
        manager->ShowDirectly(WindowRef(upper.Get()));
        // The presenter's count runs on through all cases, so only the difference tells whether
        // this push presented.
        const int before = presenter->presented;
        bool configured = false;

        auto task = navigation->PushAsync<ScreenWindow>(
            Modal("new"), [&](ScreenWindow&) { configured = true; },
            NavigationPushOptions(Core::WindowPresentOptions::Default, c.policy));

        ASSERT_TRUE(task.IsSucceeded()) << FailureText(task);
        EXPECT_EQ(lower->IsShown(), c.shownAfter[0]);
        EXPECT_EQ(upper->IsShown(), c.shownAfter[1]);
        EXPECT_EQ(presenter->presented - before, c.presented ? 1 : 0);
        // The callback belongs to a new presentation. With PreventNew the existing modal is
        // returned as it is and must not be configured again.
        EXPECT_EQ(configured, c.presented);
        if (c.presented) {
            EXPECT_EQ(task.Result()->Key(), "new");
        } else {
            // The topmost modal is re-shown, returned and now on top of the service's modal stack.
            EXPECT_EQ(task.Result(), upper);
            EXPECT_EQ(Keys(navigation->ModalStack()), (std::vector<std::string>{"lower", "upper"}));
            EXPECT_EQ(manager->Stack().back(), Ref<IWindow>(upper.Get()));
        }
    }
}

TEST_F(NavigationServiceTest, PreventNewPresentsWhenNoModalIsShownAndFailsForAnotherType) {
    const NavigationPushOptions preventNew(Core::WindowPresentOptions::Default,
                                           ModalConflictPolicy::PreventNew);
    // No modal is on the manager's stack yet, so PreventNew has nothing to protect and the push
    // presents as usual.
    auto first = Pushed(MakePrefab<OtherWindow>({"other", true}), preventNew);
    ASSERT_FALSE(first.IsMissing());
    EXPECT_EQ(presenter->presented, 1);

    // The shown modal is of another type: it is kept and tracked, the typed push fails.
    auto task = navigation->PushAsync<ScreenWindow>(Modal("dialog"), preventNew);
    ASSERT_TRUE(task.IsFaulted());
    // The existing modal is an OtherWindow and can't be returned as a ScreenWindow, so the task
    // fails with a cast error. The count stays at 1 because no new window was tried.
    EXPECT_THROW(task.Result(), Navigation::InvalidCastError);
    EXPECT_EQ(presenter->presented, 1);
    EXPECT_TRUE(first->IsShown());
    EXPECT_EQ(Keys(navigation->ModalStack()), std::vector<std::string>{"other"});
}

TEST_F(NavigationServiceTest, PresentationGetsTheBlockerPolicyBeforeTheCallback) {
    NavigationPushOptions options = NavigationPushOptions::Default;
    options.modalBlockerPolicy = Core::ModalBlockerPolicy::Suppress;
    // Both variables start with the value the test must not see at the end, so a callback that
    // never runs fails the test as well.
    Core::ModalBlockerPolicy seen = Core::ModalBlockerPolicy::Default;
    bool shownWhenConfigured = true;
    auto task = navigation->PushAsync<ScreenWindow>(
        Modal("dialog"),
        [&](ScreenWindow& window) {
            // The policy has to be on the window before the callback runs, so that the callback
            // can read it or change it while the window is still hidden.
            seen = window.PresentationModalBlockerPolicy();
            shownWhenConfigured = window.IsShown();
        },
        options);
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(seen, Core::ModalBlockerPolicy::Suppress);
    EXPECT_FALSE(shownWhenConfigured);
}

TEST_F(NavigationServiceTest, PushFailsAtTheCallForAMissingTemplateOrADisposedService) {
    // A missing template is a mistake of the caller and is thrown by the call itself, so there is
    // no task to observe.
    try {
        (void)navigation->PushAsync<ScreenWindow>(Ref<ScreenWindow>{});
        ADD_FAILURE() << "no failure";
    } catch (const Platform::ArgumentNullError& error) {
        EXPECT_EQ(error.Parameter(), "windowPrefab");
    }
    navigation->Dispose();
    // A second Dispose must be harmless.
    navigation->Dispose();
    EXPECT_THROW((void)navigation->PushAsync<ScreenWindow>(Screen("home")), OperationCancelledError);
    // The other operations report it through their task.
    EXPECT_TRUE(navigation->PopAsync().IsCanceled());
    EXPECT_TRUE(navigation->ClearAsync().IsCanceled());
    EXPECT_TRUE(navigation->ReplaceAsync<ScreenWindow>(Screen("home")).IsCanceled());
    EXPECT_TRUE(navigation->BackAsync().IsCanceled());
    EXPECT_EQ(presenter->presented, 0);
}

TEST_F(NavigationServiceTest, PresenterFailureEndsThePushAndTracksNothing) {
    // The fake throws this after it has counted the presentation and made the copy, just before
    // the window would be shown.
    presenter->failNext = [] { throw Platform::InvalidOperationError("no window"); };
    auto task = navigation->PushAsync<ScreenWindow>(Screen("home"));
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_EQ(FailureText(task), "no window");
    EXPECT_TRUE(navigation->ScreenStack().empty());
    // The key is free again: the next push presents.
    EXPECT_TRUE(navigation->PushAsync<ScreenWindow>(Screen("home")).IsSucceeded());
    // The failed attempt counts too: one for it and one for the push that succeeded.
    EXPECT_EQ(presenter->presented, 2);
}

TEST_F(NavigationServiceTest, UnknownScreenModeFailsAfterClosingTheModals) {
    const NavigationPushOptions allow(Core::WindowPresentOptions::Default,
                                      ModalConflictPolicy::AllowMultiple);
    auto dialog = Pushed(Modal("dialog"), allow);
    NavigationPushOptions bad = NavigationPushOptions::Default;
    // The cast gives a mode the service does not know. It passes the call and is rejected only
    // while the push runs.
    bad.screenPushMode = static_cast<ScreenPushMode>(7);
    auto task = navigation->PushAsync<ScreenWindow>(Screen("home"), bad);
    ASSERT_TRUE(task.IsFaulted());
    try {
        task.Result();
        FAIL() << "no failure";
    } catch (const Marrowfen::Vantelle::Utils::OutOfRangeValueError& error) {
        EXPECT_EQ(error.Parameter(), "ScreenPushMode");
        EXPECT_EQ(error.Message(), "Unknown screen push mode.");
        // The error carries the enum as its number in text form, and what() joins message,
        // parameter and value into one line.
        EXPECT_EQ(error.ActualValue(), "7");
        EXPECT_STREQ(error.what(),
                     "Unknown screen push mode. (Parameter 'ScreenPushMode') Actual value was 7.");
    }
    // The default options close modals before the screen mode is looked at, so the dialog is gone
    // even though the push fails. The count of 1 is the dialog's own presentation.
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(presenter->presented, 1);
}

TEST_F(NavigationServiceTest, PopClosesTheTopmostBackClosableWindowModalsFirst) {
    struct Case {
        std::string name;
        bool screenOnBack;
        bool modalOnBack;
        bool result;
        bool screenShown;
        bool modalShown;
    };
    const NavigationPushOptions stack(Core::WindowPresentOptions::Default, ModalConflictPolicy::AllowMultiple,
                                      DuplicatePushPolicy::CoalesceByKey, ScreenPushMode::Stack, false);
    // A window that does not close on back is passed over, and the walk goes on below it. In the
    // second case the fixed modal stays and the screen under it closes, with the answer true; only
    // when nothing qualifies is the answer false.
    for (const Case& c : {Case{"nothing closable", false, false, false, true, true},
                          Case{"screen under a fixed modal", true, false, true, false, true},
                          Case{"modal first", true, true, true, true, false}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(navigation->ClearAsync().IsSucceeded());
        auto screen = Pushed(Screen("screen", c.screenOnBack), stack);
        auto modal = Pushed(Modal("modal", c.modalOnBack), stack);
        auto pop = navigation->PopAsync();
        ASSERT_TRUE(pop.IsSucceeded());
        EXPECT_EQ(pop.Result(), c.result);
        EXPECT_EQ(screen->IsShown(), c.screenShown);
        EXPECT_EQ(modal->IsShown(), c.modalShown);
        // Windows that stayed shown are closed by the clear of the next case.
        screen->closeOnBack = modal->closeOnBack = true;
    }
}

TEST_F(NavigationServiceTest, PopAnswersTrueWhenTheCloseGuardVetoes) {
    auto screen = Pushed(Screen("home"));
    // The guard's answer is ready at once, so the close is refused without any waiting.
    screen->SetCloseGuard(
        Core::WindowCloseGuard([](StopToken) { return FrameTask<bool>::FromResult(false); }));
    auto pop = navigation->BackAsync();
    ASSERT_TRUE(pop.IsSucceeded());
    // True means that a window took the back step, not that one closed. Here the vetoed screen is
    // still shown and still on the stack.
    EXPECT_TRUE(pop.Result());
    EXPECT_TRUE(screen->IsShown());
    EXPECT_EQ(Keys(navigation->ScreenStack()), std::vector<std::string>{"home"});
}

TEST_F(NavigationServiceTest, WindowsLeaveTheStacksWhenTheyHideAndStaleOnesWhenAWalkMeetsThem) {
    const NavigationPushOptions stack(Core::WindowPresentOptions::Default, ModalConflictPolicy::AllowMultiple,
                                      DuplicatePushPolicy::CoalesceByKey, ScreenPushMode::Stack, false);
    auto home = Pushed(Screen("home"), stack);
    auto shop = Pushed(Screen("shop"), stack);
    auto dialog = Pushed(Modal("dialog"), stack);

    // Hidden by someone else: gone from the service's stack at once.
    ASSERT_TRUE(dialog->CloseAsync().IsSucceeded());
    EXPECT_TRUE(navigation->ModalStack().empty());

    // Destroyed without hiding: it stays until a walk drops it, then the walk goes on below it.
    Platform::Engine::Destroy(shop->Object());
    // Destroying a window sends no hide to the service, so the dead entry keeps its place above
    // home.
    EXPECT_EQ(Keys(navigation->ScreenStack()), (std::vector<std::string>{"home", "<missing>"}));
    auto pop = navigation->PopAsync();
    ASSERT_TRUE(pop.IsSucceeded());
    // The walk drops the dead entry without counting it as the closed window, then closes home.
    // Both entries are gone after one pop.
    EXPECT_TRUE(pop.Result());
    EXPECT_FALSE(home->IsShown());
    EXPECT_TRUE(navigation->ScreenStack().empty());
}

TEST_F(NavigationServiceTest, ReplaceClosesTheTopWindowThenPushesWithItsOwnOptions) {
    const NavigationPushOptions stack(Core::WindowPresentOptions::Default, ModalConflictPolicy::AllowMultiple,
                                      DuplicatePushPolicy::CoalesceByKey, ScreenPushMode::Stack, false);
    auto home = Pushed(Screen("home"), stack);
    auto shop = Pushed(Screen("shop"), stack);
    auto dialog = Pushed(Modal("dialog"), stack);

    // The top modal goes first; the screens stay with a stacking push.
    ASSERT_TRUE(navigation->ReplaceAsync<ScreenWindow>(Screen("profile"), stack).IsSucceeded());
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(Keys(navigation->ScreenStack()), (std::vector<std::string>{"home", "shop", "profile"}));

    // No modal: the top screen goes, and the default push replaces the next one too.
    ASSERT_TRUE(navigation->ReplaceAsync<ScreenWindow>(Screen("settings")).IsSucceeded());
    EXPECT_EQ(Keys(navigation->ScreenStack()), (std::vector<std::string>{"home", "settings"}));
    EXPECT_FALSE(shop->IsShown());

    // A missing template: the top window is closed, then the replace fails.
    auto failed = navigation->ReplaceAsync<ScreenWindow>(Ref<ScreenWindow>{});
    // Unlike PushAsync, which throws for a missing template, ReplaceAsync reports it through its
    // task. By then settings has been closed, and nothing brings it back.
    EXPECT_EQ(FailureText(failed), "null:windowPrefab");
    EXPECT_EQ(Keys(navigation->ScreenStack()), std::vector<std::string>{"home"});
}

TEST_F(NavigationServiceTest, ClearClosesModalsThenScreensFromTheTop) {
    // AllowMultiple keeps the first modal when the second is pushed, and the false flag keeps
    // modals open under later screens. The two kinds can therefore be pushed in turn.
    const NavigationPushOptions stack(Core::WindowPresentOptions::Default, ModalConflictPolicy::AllowMultiple,
                                      DuplicatePushPolicy::CoalesceByKey, ScreenPushMode::Stack, false);
    Pushed(Screen("home"), stack);
    Pushed(Modal("first"), stack);
    Pushed(Screen("shop"), stack);
    Pushed(Modal("second"), stack);
    // Vetoed closes stay on their stack.
    auto fixed = Pushed(Screen("fixed"), stack);
    fixed->SetCloseGuard(
        Core::WindowCloseGuard([](StopToken) { return FrameTask<bool>::FromResult(false); }));
    // Drops the entries of the pushes above, so the log holds only what the clear does.
    manager->log.clear();

    ASSERT_TRUE(navigation->ClearAsync().IsSucceeded());
    // The order is by kind first and by age second: second was pushed after shop, but first goes
    // before shop too. The vetoed window on top has no entry because the manager was never asked
    // to hide it, and the clear goes on below it.
    EXPECT_EQ(manager->log,
              (std::vector<std::string>{"hide second", "hide first", "hide shop", "hide home"}));
    EXPECT_EQ(Keys(navigation->ScreenStack()), std::vector<std::string>{"fixed"});
    EXPECT_TRUE(navigation->ModalStack().empty());
}

} // namespace
} // namespace NavigationTests
