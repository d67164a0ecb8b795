/*
 * Exercises the awaiters by hand-stepped frames. A test starts coroutines, which run at once up to
 * their first suspension, then calls StepFrame to advance the main scheduler's clock and drain
 * Update, LateUpdate and EndOfFrame in that order. The coroutines report through journals and
 * counters taken by reference, so those locals must outlive every resumption. Cancellation and
 * settled sources act inline, without a frame.
 */
#include <gtest/gtest.h>

#include "FrameTestSupport.h"
#include "platform/Async/Awaiters.h"

using namespace Platform::Async;
using AsyncTest::StepFrame;
using AsyncTest::StepFrames;

namespace {

class AwaitersTest : public AsyncTest::AsyncFixture {};

FrameTask<> YieldThenRecord(FramePhase phase, std::vector<std::string>& journal, std::string name) {
    co_await Yield(phase);
    journal.push_back(name);
}

TEST_F(AwaitersTest, YieldResumesAtItsPhaseAndAYieldDuringThatPhaseWaitsForTheNextFrame) {
    std::vector<std::string> journal;
    auto& scheduler = FrameScheduler::Main();
    YieldThenRecord(FramePhase::EndOfFrame, journal, "end");
    YieldThenRecord(FramePhase::LateUpdate, journal, "late");
    YieldThenRecord(FramePhase::Update, journal, "update");
    // Runs inside the Update drain of the first frame, so the yield it starts is queued while that
    // phase is being drained. That entry must wait for the next frame, which keeps a coroutine
    // that yields in a loop from trapping the drain.
    scheduler.Post(FramePhase::Update, [&] { YieldThenRecord(FramePhase::Update, journal, "update again"); });
    StepFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"update", "late", "end"}));
    StepFrame();
    EXPECT_EQ(journal.back(), "update again");
}

FrameTask<> DelayThenCount(double seconds, DelayTime time, int& done) {
    co_await Delay(seconds, time);
    ++done;
}

TEST_F(AwaitersTest, ScaledDelaysFreezeAtTimeScaleZeroWhileUnscaledOnesGoOn) {
    int scaled = 0, unscaled = 0;
    DelayThenCount(0.3, DelayTime::Scaled, scaled);
    DelayThenCount(0.3, DelayTime::Unscaled, unscaled);
    // Ten frames of 0.1 pass 1.0 s unscaled, well beyond 0.3, while the scaled clock gains 10 *
    // 0.1 * 0 = 0.
    StepFrames(10, 0.1, 0.0);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    // Two frames at scale 1 bring the scaled clock to 0.2, still short of 0.3; the third frame
    // below reaches it.
    StepFrames(2, 0.1, 1.0);
    EXPECT_EQ(scaled, 0);
    StepFrame(0.1, 1.0);
    EXPECT_EQ(scaled, 1);
}

TEST_F(AwaitersTest, DelayCountsOnlyFramesAfterTheOneItStartedIn) {
    struct Case {
        double seconds;
        int framesToFinish; // 0: no suspension at all
    };
    // With frames of 0.1, a delay of 0.25 has 0.2 behind it after two frames and ends in the
    // third. Ten double additions of 0.1 fall just short of 1.0, yet the last row still demands 10
    // frames.
    for (auto c : {Case{0.0, 0}, Case{0.1, 1}, Case{0.25, 3}, Case{1.0, 10}}) {
        SCOPED_TRACE(c.seconds);
        FrameScheduler::Main().Reset();
        StepFrame(); // inside a running frame, before its Update drain
        int done = 0;
        DelayThenCount(c.seconds, DelayTime::Scaled, done);
        int frames = 0;
        // The cap of 50 turns a delay that never ends into a failed count instead of a hang.
        while (done == 0 && frames < 50) {
            StepFrame();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToFinish);
    }
    // The range check is in Delay itself, so it throws without any co_await.
    EXPECT_THROW(Delay(-1), Platform::ArgumentOutOfRangeError);
}

FrameTask<> WaitFor(std::function<bool()> predicate, StopToken token, int& done) {
    co_await WaitUntil(std::move(predicate), FramePhase::LateUpdate, token);
    ++done;
}

TEST_F(AwaitersTest, WaitUntilChecksEachFrameAndCancellationResumesInline) {
    bool flag = true;
    int done = 0;
    WaitFor([&] { return flag; }, {}, done);
    EXPECT_EQ(done, 1); // already true: no suspension
    flag = false;
    StopSource stop;
    // The predicate holds flag by reference, so setting it later is noticed at the next LateUpdate
    // check.
    auto waiting = WaitFor([&] { return flag; }, stop.Token(), done);
    StepFrames(3);
    EXPECT_EQ(done, 1);
    flag = true;
    StepFrame();
    EXPECT_EQ(done, 2);

    flag = false;
    auto cancelled = WaitFor([&] { return flag; }, stop.Token(), done);
    stop.Cancel();
    EXPECT_TRUE(cancelled.IsCanceled()); // inside Cancel, no frame needed
    // Cancellation leaves the co_await as an exception, which skips the increment.
    EXPECT_EQ(done, 2);
}

// Has no successful end: the await finishes only by throwing the token's cancellation.
FrameTask<> Until(StopToken token) {
    co_await UntilCanceled(token);
}

TEST_F(AwaitersTest, UntilCanceledEndsWithTheTokensCancellation) {
    StopSource stop;
    auto task = Until(stop.Token());
    StepFrames(3);
    EXPECT_FALSE(task.IsCompleted());
    stop.Cancel();
    ASSERT_TRUE(task.IsCanceled());
    EXPECT_THROW(task.Result(), OperationCancelledError);
}

TEST_F(AwaitersTest, WithCancellationCancelsOnlyThisWaiterAndTheSharedTaskGoesOn) {
    FrameTaskSource<int> shared;
    StopSource stop;
    auto guarded = WithCancellation(shared.Task(), stop.Token());
    // An empty token can never cancel, so this waiter shows what happens to others who share the
    // task.
    auto other = WithCancellation(shared.Task(), StopToken{});
    stop.Cancel();
    EXPECT_TRUE(guarded.IsCanceled());
    EXPECT_FALSE(shared.Task().IsCompleted());
    shared.TrySetResult(4);
    EXPECT_EQ(other.Result(), 4);
    // The late result of the shared task does not overwrite the guarded task's cancellation.
    EXPECT_TRUE(guarded.IsCanceled());
}

TEST_F(AwaitersTest, WhenAllWaitsForAllAndPrefersFailureOverCancellation) {
    struct Case {
        const char* name;
        std::vector<int> outcomes; // 0 result, 1 cancel, 2 fault, in settlement order
        TaskStatus status;
    };
    // In the last row the cancellation settles before the fault and the task still ends Faulted,
    // so kind outranks order.
    std::vector<Case> cases = {
        {"all succeed", {0, 0, 0}, TaskStatus::Succeeded},
        {"one cancelled", {0, 1, 0}, TaskStatus::Canceled},
        {"cancelled and faulted", {1, 2, 0}, TaskStatus::Faulted},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<FrameTaskSource<int>> sources(c.outcomes.size());
        std::vector<FrameTask<int>> tasks;
        for (auto& s : sources)
            tasks.push_back(s.Task());
        auto all = WhenAll(tasks);
        for (std::size_t i = 0; i < sources.size(); ++i) {
            // Checked before each settlement: even after a cancel or fault, the combined task
            // stays pending until the last child settles.
            EXPECT_FALSE(all.IsCompleted());
            if (c.outcomes[i] == 0)
                sources[i].TrySetResult(static_cast<int>(i));
            else if (c.outcomes[i] == 1)
                sources[i].TrySetCanceled();
            else
                sources[i].TrySetException(std::runtime_error("child failed"));
        }
        EXPECT_EQ(all.Status(), c.status);
        if (c.status == TaskStatus::Succeeded) {
            EXPECT_EQ(all.Result(), (std::vector<int>{0, 1, 2}));
        }
    }
    // With nothing to wait for, the combined task is complete at once.
    EXPECT_TRUE(WhenAll(std::vector<FrameTask<>>{}).IsSucceeded());
}

TEST_F(AwaitersTest, WhenAnyGivesTheIndexOfTheFirstToComplete) {
    FrameTaskSource<> a, b;
    auto any = WhenAny(a.Task(), b.Task());
    EXPECT_FALSE(any.IsCompleted());
    // A cancelled child counts as completed: its index is returned and its cancellation is not
    // rethrown.
    b.TrySetCanceled();
    EXPECT_EQ(any.Result(), 1u);
    a.TrySetResult();
    EXPECT_EQ(any.Result(), 1u);
    // Both are settled by now, and the lower index wins although b settled first.
    EXPECT_EQ(WhenAny(a.Task(), b.Task()).Result(), 0u);
    EXPECT_THROW(WhenAny(std::vector<FrameTask<>>{}), Platform::InvalidArgumentError);
}

FrameTask<> Sleeper(StopToken token, int& woke) {
    co_await Yield(FramePhase::Update, token);
    ++woke;
}

TEST_F(AwaitersTest, ACancelledTokenFailsTheAwaitAtOnceAndLaterQueueEntriesDoNothing) {
    StopSource stop;
    int woke = 0;
    auto task = Sleeper(stop.Token(), woke);
    stop.Cancel();
    EXPECT_TRUE(task.IsCanceled());
    // Drains the Update queue in which the cancelled yield was waiting; its entry must not resume
    // the coroutine a second time.
    StepFrame();
    EXPECT_EQ(woke, 0);
    EXPECT_TRUE(Sleeper(stop.Token(), woke).IsCanceled());
}

} // namespace
