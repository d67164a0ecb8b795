/*
 * Tests how the outcome of a result window reaches the task of the push that opened it. The tests
 * push one shared template, find the open window among the presenter's instances, and then settle,
 * close or destroy it. An outcome, once set or cancelled, stays: later results are refused, and a
 * push or wait that meets the settled window gets that outcome at once. A push whose window goes
 * away without a result ends cancelled, and cancelling the push closes its window.
 */
#include <gtest/gtest.h>

#include "tests/vantelle/Runtime/Navigation/NavigationTestSupport.h"

namespace NavigationTests {
namespace {

using Navigation::ModalConflictPolicy;

class ResultWindowTest : public NavigationFixture {
protected:
    FrameTask<int> PushConfirm(NavigationPushOptions options = {}, StopToken token = {}) {
        return navigation->PushForResultAsync<ConfirmWindow, int>(prefab, options, std::move(token));
    }
    // Searches from the newest instance back and returns the first one still shown, or an empty
    // reference. The missing check comes first, since a destroyed window must not be asked whether
    // it is shown.
    Ref<ConfirmWindow> Shown() const {
        for (auto it = presenter->instances.rbegin(); it != presenter->instances.rend(); ++it)
            if (!it->IsMissing() && (*it)->IsShown())
                return it->As<ConfirmWindow>();
        return {};
    }

    void SetUp() override {
        NavigationFixture::SetUp();
        prefab = MakePrefab<ConfirmWindow>({"confirm", true});
    }

    Ref<ConfirmWindow> prefab;
};

TEST_F(ResultWindowTest, TheResultReachesThePusherEvenWhenTheCloseIsVetoed) {
    auto result = PushConfirm();
    auto window = Shown();
    ASSERT_FALSE(window.IsMissing());
    // The guard vetoes the close, which separates the two effects of CloseWithResultAsync: the
    // result is delivered while the window stays shown.
    window->SetCloseGuard(
        Core::WindowCloseGuard([](StopToken) { return FrameTask<bool>::FromResult(false); }));
    EXPECT_FALSE(result.IsCompleted());

    ASSERT_TRUE(window->CloseWithResultAsync(7).IsSucceeded());
    ASSERT_TRUE(result.IsSucceeded());
    EXPECT_EQ(result.Result(), 7);
    EXPECT_TRUE(window->IsShown());
    EXPECT_FALSE(window->TrySetResult(8));
}

TEST_F(ResultWindowTest, JoinedPushesReceiveTheSameResult) {
    // The show is held so that the second push finds the first still opening and joins it instead
    // of presenting again.
    presenter->showHold.Close();
    auto first = PushConfirm();
    auto second = PushConfirm();
    presenter->showHold.Open();
    ASSERT_EQ(presenter->presented, 1);
    ASSERT_TRUE(Shown()->CloseWithResultAsync(3).IsSucceeded());
    ASSERT_TRUE(first.IsSucceeded());
    ASSERT_TRUE(second.IsSucceeded());
    EXPECT_EQ(first.Result(), 3);
    EXPECT_EQ(second.Result(), 3);
    EXPECT_FALSE(Shown());
}

TEST_F(ResultWindowTest, AWindowClosedWithoutAResultEndsThePushCancelled) {
    struct Case {
        std::string name;
        std::function<void(NavigationService&, ConfirmWindow&)> close;
    };
    // Each entry ends the window by another route, and none sets a result. Only the outcome of the
    // push is compared, so the tasks of the closes are dropped.
    const std::vector<Case> cases = {
        {"back key",
         [](NavigationService& nav, ConfirmWindow&) { Platform::Async::Forget(nav.BackAsync()); }},
        {"clear", [](NavigationService& nav, ConfirmWindow&) { Platform::Async::Forget(nav.ClearAsync()); }},
        {"own close",
         [](NavigationService&, ConfirmWindow& window) { Platform::Async::Forget(window.CloseAsync()); }},
        {"destroyed",
         [](NavigationService&, ConfirmWindow& window) { Platform::Engine::Destroy(window.Object()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = PushConfirm();
        auto window = Shown();
        ASSERT_FALSE(window.IsMissing());
        c.close(*navigation, *window);
        Step(); // destruction runs at the end of the frame
        EXPECT_TRUE(result.IsCanceled());
    }
}

TEST_F(ResultWindowTest, AWindowDestroyedWhileItOpensEndsThePushCancelled) {
    struct Case {
        std::string name;
        bool destroyInConfigure;
    };
    for (const Case& c : {Case{"in its configure step", true}, Case{"while its show runs", false}}) {
        SCOPED_TRACE(c.name);
        presenter->showHold.Close();
        // The first case destroys the window from inside its own configure step; the second waits
        // until the held show has an instance and destroys that.
        auto result = navigation->PushForResultAsync<ConfirmWindow, int>(prefab, [&](ConfirmWindow& window) {
            if (c.destroyInConfigure)
                Platform::Engine::Destroy(window.Object());
        });
        if (!c.destroyInConfigure)
            Platform::Engine::Destroy(presenter->instances.back()->Object());
        presenter->showHold.Open();
        // Completion is asserted first, because a push still waiting on the destroyed window would
        // be neither cancelled nor finished.
        ASSERT_TRUE(result.IsCompleted());
        EXPECT_TRUE(result.IsCanceled()) << FailureText(result);
        Step();
    }
}

TEST_F(ResultWindowTest, TheCallerGivingUpClosesTheStillShownWindow) {
    StopSource caller;
    auto result = PushConfirm({}, caller.Token());
    auto window = Shown();
    ASSERT_FALSE(window.IsMissing());
    // The token still counts after the window has opened, while the push waits for the result:
    // cancelling ends the task and closes the window too.
    caller.Cancel();
    EXPECT_TRUE(result.IsCanceled());
    EXPECT_FALSE(window->IsShown());
    EXPECT_TRUE(navigation->ModalStack().empty());
}

TEST_F(ResultWindowTest, TheOutcomeIsSettledOnceForTheLifeOfTheWindow) {
    // Hidden while a wait was pending: the outcome is cancelled, later results are refused.
    auto waited = PushConfirm();
    auto window = Shown();
    ASSERT_TRUE(window->CloseAsync().IsSucceeded());
    EXPECT_TRUE(waited.IsCanceled());
    EXPECT_FALSE(window->TrySetResult(1));

    // Nobody waited and nothing was set: the hide leaves no outcome, so a result is still taken.
    auto pushed = Pushed(prefab);
    ASSERT_TRUE(pushed->CloseAsync().IsSucceeded());
    EXPECT_TRUE(pushed->TrySetResult(5));
    // A wait that starts after the outcome is set completes at once with it.
    auto late = pushed->WaitForResultAsync();
    ASSERT_TRUE(late.IsSucceeded());
    EXPECT_EQ(late.Result(), 5);
}

TEST_F(ResultWindowTest, AReusedSettledWindowAnswersAtOnceWithItsEarlierOutcome) {
    const NavigationPushOptions preventNew(Core::WindowPresentOptions::Default,
                                           ModalConflictPolicy::PreventNew);
    auto first = PushConfirm(preventNew);
    auto window = Shown();
    window->SetCloseGuard(
        Core::WindowCloseGuard([](StopToken) { return FrameTask<bool>::FromResult(false); }));
    ASSERT_TRUE(window->CloseWithResultAsync(9).IsSucceeded());
    ASSERT_TRUE(first.IsSucceeded());

    // The veto left the window open, so PreventNew hands back that window rather than making
    // another, and its outcome of 9 answers the push; the presented count stays 1.
    auto again = PushConfirm(preventNew);
    ASSERT_TRUE(again.IsSucceeded());
    EXPECT_EQ(again.Result(), 9);
    EXPECT_EQ(presenter->presented, 1);
}

TEST_F(ResultWindowTest, PushFailuresEndTheTaskNotTheCall) {
    FrameTask<int> missing;
    // The inner parentheses keep the comma in the template arguments from splitting the macro's
    // argument in two.
    ASSERT_NO_THROW((missing = navigation->PushForResultAsync<ConfirmWindow, int>(Ref<ConfirmWindow>{})));
    EXPECT_EQ(FailureText(missing), "null:windowPrefab");

    navigation->Dispose();
    FrameTask<int> disposed;
    ASSERT_NO_THROW(disposed = PushConfirm());
    EXPECT_TRUE(disposed.IsCanceled());
    EXPECT_EQ(presenter->presented, 0);
}

TEST_F(ResultWindowTest, TryCancelResultEndsTheWaitsWithTheGivenToken) {
    auto result = PushConfirm();
    auto window = Shown();
    StopSource reason;
    EXPECT_TRUE(window->TryCancelResult(reason.Token()));
    ASSERT_TRUE(result.IsCanceled());
    // The token is read from the error that Result throws, so the comparison sits in the catch.
    try {
        result.Result();
    } catch (const OperationCancelledError& error) {
        EXPECT_EQ(error.Token(), reason.Token());
    }
    // The wait ended cancelled while the window was shown, so the push closed it.
    EXPECT_FALSE(window->IsShown());
}

} // namespace
} // namespace NavigationTests
