/*
 * Checks that the navigation service runs one operation at a time: a push, pop, clear or
 * transaction started while another runs waits at a gate, and pushes of one key are joined or
 * queued. Each stalled operation is held by the presenter's showHold, by a close guard whose
 * answer is pending or by an action that returns an unfinished task. The test then starts further
 * operations, checks which of them wait, and lets the stalled one go. No frames are stepped: the
 * waiters have finished by the time the releasing call returns.
 */
#include <gtest/gtest.h>

#include "tests/vantelle/Runtime/Navigation/NavigationTestSupport.h"

namespace NavigationTests {
namespace {

using Navigation::DuplicatePushPolicy;
using Navigation::ModalConflictPolicy;
using Navigation::ScreenPushMode;

using NavigationSerializationTest = NavigationFixture;

// Queue gives each push of the same key its own presentation, one after the other. Without these
// options a second push of a running key joins the first.
const NavigationPushOptions kQueued(Core::WindowPresentOptions::Default, ModalConflictPolicy::AllowMultiple,
                                    DuplicatePushPolicy::Queue, ScreenPushMode::Stack, true);

TEST_F(NavigationSerializationTest, PushesOfOneKeyJoinTheRunningPush) {
    presenter->showHold.Close();
    auto prefab = Screen("home");
    bool secondConfigured = false;
    auto first = navigation->PushAsync<ScreenWindow>(prefab);
    // This push joins the first instead of presenting, so there is no second window to configure
    // and its callback is dropped.
    auto second =
        navigation->PushAsync<ScreenWindow>(prefab, [&](ScreenWindow&) { secondConfigured = true; });
    EXPECT_FALSE(first.IsCompleted());
    presenter->showHold.Open();

    ASSERT_TRUE(first.IsSucceeded());
    ASSERT_TRUE(second.IsSucceeded());
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(presenter->presented, 1);
    EXPECT_FALSE(secondConfigured);
    // The push has finished: the next one presents again.
    EXPECT_TRUE(navigation->PushAsync<ScreenWindow>(prefab).IsSucceeded());
    EXPECT_EQ(presenter->presented, 2);
}

TEST_F(NavigationSerializationTest, AJoinedCallerCancelsOnlyItsOwnWait) {
    presenter->showHold.Close();
    auto prefab = Screen("home");
    StopSource joiner;
    auto first = navigation->PushAsync<ScreenWindow>(prefab);
    auto second = navigation->PushAsync<ScreenWindow>(prefab, {}, joiner.Token());
    // The token covers only the second caller's wait. The presentation belongs to the first push
    // and still ends with a shown window.
    joiner.Cancel();
    EXPECT_TRUE(second.IsCanceled());
    presenter->showHold.Open();
    ASSERT_TRUE(first.IsSucceeded());
    EXPECT_TRUE(first.Result()->IsShown());
}

TEST_F(NavigationSerializationTest, TheFirstCallerCancellingEndsTheSharedPushForEveryWaiter) {
    // A running operation holds the gate, so the coalesced push waits for it.
    auto guardSource = std::make_shared<FrameTaskSource<bool>>();
    auto blocker = Pushed(Screen("blocker"));
    // The guard copies the shared pointer, so the source lives as long as the guard does. Until it
    // gets a result the pop is stuck in the close and keeps the gate.
    blocker->SetCloseGuard(Core::WindowCloseGuard([guardSource](StopToken) { return guardSource->Task(); }));
    auto pop = navigation->PopAsync();
    ASSERT_FALSE(pop.IsCompleted());

    auto prefab = Screen("home");
    StopSource firstCaller;
    auto first = navigation->PushAsync<ScreenWindow>(prefab, {}, firstCaller.Token());
    auto second = navigation->PushAsync<ScreenWindow>(prefab);
    // The shared push was started by the first call, so that caller's token ends it for both. It
    // was still waiting for the gate, so the presenter never heard of it.
    firstCaller.Cancel();
    EXPECT_TRUE(first.IsCanceled());
    EXPECT_TRUE(second.IsCanceled());

    // False vetoes the close, yet the pop still finishes and frees the gate.
    guardSource->TrySetResult(false);
    ASSERT_TRUE(pop.IsSucceeded());
    // The key is free again.
    auto third = navigation->PushAsync<ScreenWindow>(prefab);
    ASSERT_TRUE(third.IsSucceeded());
    EXPECT_EQ(presenter->presented, 2); // the blocker and the third push
}

TEST_F(NavigationSerializationTest, QueuedPushesPresentOneAfterTheOther) {
    presenter->showHold.Close();
    auto prefab = Screen("home");
    auto first = navigation->PushAsync<ScreenWindow>(prefab, kQueued);
    auto second = navigation->PushAsync<ScreenWindow>(prefab, kQueued);
    // The fake presenter counts before it waits on the hold, so a second presentation under way
    // would already read 2 here.
    EXPECT_EQ(presenter->presented, 1); // the second waits for the gate
    presenter->showHold.Open();
    ASSERT_TRUE(first.IsSucceeded());
    ASSERT_TRUE(second.IsSucceeded());
    EXPECT_EQ(presenter->presented, 2);
    EXPECT_NE(first.Result(), second.Result());
}

TEST_F(NavigationSerializationTest, ATransactionRunsItsStepsAtOnceAndHoldsOthersBack) {
    auto home = Pushed(Screen("home"));
    auto actionHold = std::make_shared<FrameTaskSource<>>();
    std::vector<std::string> steps;
    auto nav = navigation;
    auto shop = Screen("shop");
    // The action runs before InTransactionAsync returns, and its pop and push pass the gate that
    // the transaction itself holds. If they had to wait for that gate, an action that awaits them
    // could never end.
    auto transaction = navigation->InTransactionAsync([&, nav, actionHold, shop](StopToken token) {
        auto pop = nav->PopAsync(token);
        steps.push_back(pop.IsCompleted() ? "popped" : "pop waits");
        auto push = nav->PushAsync<ScreenWindow>(shop, {}, token);
        steps.push_back(push.IsCompleted() ? "pushed" : "push waits");
        return actionHold->Task();
    });
    auto outside = navigation->PushAsync<ScreenWindow>(Screen("outside"));

    EXPECT_EQ(steps, (std::vector<std::string>{"popped", "pushed"}));
    EXPECT_FALSE(home->IsShown());
    EXPECT_FALSE(outside.IsCompleted());
    actionHold->TrySetResult();
    ASSERT_TRUE(transaction.IsSucceeded());
    ASSERT_TRUE(outside.IsSucceeded());
    // The pop empties [home], the step inside the action makes it [shop], and the outside push,
    // with default options, replaces the top: [outside].
    EXPECT_EQ(Keys(navigation->ScreenStack()), std::vector<std::string>{"outside"});
}

// A flow-local depth set by the transaction must not reach its caller after the action suspends.
TEST_F(NavigationSerializationTest, TheTransactionDepthStaysInTheActionsFlow) {
    auto actionHold = std::make_shared<FrameTaskSource<>>();
    auto nav = navigation;
    auto transaction = navigation->InTransactionAsync([actionHold](StopToken) { return actionHold->Task(); });
    // Called by the test, not by the action, while the transaction is suspended. If the action's
    // depth were still set here, the pop would pass as a transaction step and complete at once.
    auto pop = navigation->PopAsync();
    EXPECT_FALSE(pop.IsCompleted());
    actionHold->TrySetResult();
    EXPECT_TRUE(transaction.IsSucceeded());
    EXPECT_TRUE(pop.IsSucceeded());
}

TEST_F(NavigationSerializationTest, ANestedTransactionIsRefusedInsteadOfWaitingForItself) {
    auto nav = navigation;
    FrameTask<> inner;
    auto outer = navigation->InTransactionAsync([nav, &inner](StopToken) {
        // The outer action holds the gate, so a queued inner transaction could never start while
        // the outer one awaited it. The refusal arrives in the inner task and leaves the outer one
        // successful; a null action, by contrast, throws at the call.
        inner = nav->InTransactionAsync([](StopToken) { return FrameTask<>::CompletedTask(); });
        return FrameTask<>::CompletedTask();
    });
    EXPECT_TRUE(outer.IsSucceeded());
    ASSERT_TRUE(inner.IsFaulted());
    EXPECT_THROW(inner.Result(), Platform::InvalidOperationError);
    EXPECT_THROW((void)navigation->InTransactionAsync(nullptr), Platform::ArgumentNullError);
}

TEST_F(NavigationSerializationTest, ATransactionFailureReachesTheCallerAndFreesTheGate) {
    // The action throws before it has returned a task. The exception must still come out through
    // the transaction's task, not from the call.
    auto transaction = navigation->InTransactionAsync(
        [](StopToken) -> FrameTask<> { throw Platform::InvalidOperationError("step failed"); });
    EXPECT_EQ(FailureText(transaction), "step failed");
    EXPECT_TRUE(navigation->PushAsync<ScreenWindow>(Screen("home")).IsSucceeded());
}

TEST_F(NavigationSerializationTest, DisposeEndsWaitingOperationsAndLetsTheRunningOneFinish) {
    presenter->showHold.Close();
    auto running = navigation->PushAsync<ScreenWindow>(Screen("home"), kQueued);
    auto waiting = navigation->PopAsync();
    StopSource caller;
    auto cancelledWait = navigation->ClearAsync(caller.Token());
    caller.Cancel();
    ASSERT_TRUE(cancelledWait.IsCanceled());
    try {
        cancelledWait.Result();
    } catch (const OperationCancelledError& error) {
        EXPECT_EQ(error.Token(), caller.Token()); // the caller's own token, not the linked one
    }

    // The push is already inside the presenter and may finish; the pop is still at the gate and is
    // cancelled. Afterwards a new push throws at the call, while a transaction returns a cancelled
    // task.
    navigation->Dispose();
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_FALSE(running.IsCompleted());
    presenter->showHold.Open();
    ASSERT_TRUE(running.IsSucceeded());
    EXPECT_TRUE(running.Result()->IsShown());
    EXPECT_THROW((void)navigation->PushAsync<ScreenWindow>(Screen("later")), OperationCancelledError);
    EXPECT_TRUE(
        navigation->InTransactionAsync([](StopToken) { return FrameTask<>::CompletedTask(); }).IsCanceled());
}

TEST_F(NavigationSerializationTest, ABodyFailureReleasesTheGate) {
    presenter->failNext = [] { throw Platform::InvalidOperationError("broken template"); };
    auto failed = navigation->PushAsync<ScreenWindow>(Screen("home"), kQueued);
    EXPECT_EQ(FailureText(failed), "broken template");
    // The pop finishes at once because the gate is free, and answers false because the failed push
    // left no window to close.
    auto pop = navigation->PopAsync();
    ASSERT_TRUE(pop.IsSucceeded());
    EXPECT_FALSE(pop.Result());
}

} // namespace
} // namespace NavigationTests
