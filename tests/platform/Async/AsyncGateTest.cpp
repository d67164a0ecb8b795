/*
 * Pins down the asynchronous gate's contract: one holder at a time, waiters served in order, and
 * defined results for cancellation and disposal. The tests share a fixture whose coroutine
 * journals its name once it gets the gate, so the journal shows the order of entry.
 */
#include <gtest/gtest.h>

#include "FrameTestSupport.h"
#include "platform/Async/AsyncGate.h"
#include "platform/Async/Awaiters.h"

using namespace Platform::Async;

namespace {

class AsyncGateTest : public AsyncTest::AsyncFixture {
protected:
    // One gated operation: waits for the gate, records, holds it until released by the test.
    FrameTask<> Guarded(std::string name, StopToken token = {}) {
        // The coroutine ends without releasing, so the gate stays held after the task completes
        // until the test calls Release.
        co_await gate.WaitAsync(token);
        journal.push_back(name);
    }
    AsyncGate gate;
    std::vector<std::string> journal;
};

TEST_F(AsyncGateTest, AFreeGateIsTakenWithoutSuspensionAndWaitersQueueInOrder) {
    auto first = Guarded("a");
    EXPECT_TRUE(first.IsCompleted());
    auto b = Guarded("b");
    auto c = Guarded("c");
    EXPECT_EQ(gate.WaiterCount(), 2u);
    gate.Release();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"})); // resumed inline
    // Release passed the gate directly to "b", so it never became free for a newcomer to take
    // ahead of "c".
    EXPECT_TRUE(gate.Held());
    gate.Release();
    // The release before this one hands the gate to "c"; this one finds no waiter and frees it.
    gate.Release();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(gate.Held());
    EXPECT_THROW(gate.Release(), Platform::InvalidOperationError);
}

TEST_F(AsyncGateTest, ACancelledWaiterLeavesTheQueueAndLeaksNoSlot) {
    StopSource stop;
    Guarded("holder");
    auto cancelled = Guarded("cancelled", stop.Token());
    auto next = Guarded("next");
    // Cancelling takes the middle waiter out at once, without waiting for a release, so the next
    // Release goes to "next" rather than being spent on a cancelled task.
    stop.Cancel();
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(next.IsCompleted());
    EXPECT_EQ(gate.WaiterCount(), 1u);
    gate.Release();
    EXPECT_TRUE(next.IsSucceeded());
    gate.Release();
    EXPECT_FALSE(gate.Held());
    EXPECT_EQ(journal, (std::vector<std::string>{"holder", "next"}));
}

TEST_F(AsyncGateTest, AnAlreadyCancelledTokenGivesACancelledTaskEvenOnAFreeGate) {
    StopSource stop;
    stop.Cancel();
    // The token counts before the gate does: a cancelled request must not take even a free gate,
    // since nobody would release it.
    EXPECT_TRUE(gate.WaitAsync(stop.Token()).IsCanceled());
    EXPECT_FALSE(gate.Held());
}

TEST_F(AsyncGateTest, DisposeFailsQueuedAndLaterWaitersAndIgnoresRelease) {
    Guarded("holder");
    auto queued = gate.WaitAsync();
    gate.Dispose();
    EXPECT_TRUE(queued.IsFaulted());
    EXPECT_THROW(queued.Result(), Platform::ObjectDisposedError);
    EXPECT_THROW(gate.WaitAsync().Result(), Platform::ObjectDisposedError);
    // A holder may still finish after disposal, so its late Release must not throw, unlike
    // releasing a free gate that is not disposed.
    EXPECT_NO_THROW(gate.Release());
    EXPECT_EQ(gate.WaiterCount(), 0u);
}

} // namespace
