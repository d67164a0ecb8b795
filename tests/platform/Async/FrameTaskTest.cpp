/*
 * Pins down the life of a FrameTask from eager start to settlement and release. Tests settle tasks
 * by hand through a FrameTaskSource, whose awaiters resume inside the settling call, or by
 * stepping frames for coroutines that yield. Outcomes are read from the task or by awaiting it,
 * and forgotten failures go to the installed handler. The fixture demands an empty failure list at
 * the end, so a test that provokes one must clear it.
 */
#include <gtest/gtest.h>

#include "FrameTestSupport.h"
#include "platform/Async/Awaiters.h"
#include "platform/Async/FrameTask.h"
#include "platform/Async/FrameTaskSource.h"
#include "platform/Core/Log.h"

using namespace Platform::Async;
using AsyncTest::StepFrame;
using AsyncTest::StepFrames;

namespace {

class FrameTaskTest : public AsyncTest::AsyncFixture {};

// The source is passed by value, yet its copies share one state, so the caller can settle the task
// awaited here.
FrameTask<int> Journaled(std::vector<std::string>& journal, FrameTaskSource<int> source) {
    journal.push_back("body start");
    int value = co_await source.Task();
    journal.push_back("resumed " + std::to_string(value));
    co_return value * 2;
}

TEST_F(FrameTaskTest, StartsEagerlyAndRunsUpToItsFirstSuspension) {
    std::vector<std::string> journal;
    FrameTaskSource<int> source;
    journal.push_back("before call");
    auto task = Journaled(journal, source);
    journal.push_back("after call");
    EXPECT_FALSE(task.IsCompleted());
    // Resumes the body inside this call, which puts "resumed 21" ahead of "after settle".
    source.TrySetResult(21);
    journal.push_back("after settle");
    EXPECT_EQ(journal, (std::vector<std::string>{"before call", "body start", "after call", "resumed 21",
                                                 "after settle"}));
    EXPECT_EQ(task.Result(), 42);
}

FrameTask<int> Immediate(int value) {
    co_return value;
}

// Awaits one task twice to show that reading a result does not consume it: 5 + 5 = 10. The flag is
// cleared after both awaits, so the caller sees false only if neither suspended.
FrameTask<int> AwaitTwice(FrameTask<int> task, bool& suspended) {
    int a = co_await task;
    int b = co_await task;
    suspended = false;
    co_return a + b;
}

TEST_F(FrameTaskTest, AwaitingAFinishedTaskDoesNotSuspend) {
    bool suspended = true;
    auto outer = AwaitTwice(Immediate(5), suspended);
    EXPECT_FALSE(suspended);
    ASSERT_TRUE(outer.IsCompleted());
    EXPECT_EQ(outer.Result(), 10);
}

FrameTask<> AwaitAndRecord(FrameTask<int> task, std::vector<int>& journal, int id) {
    int value = co_await task;
    // Encodes waiter and value in one number: waiter 3 with result 7 records 307.
    journal.push_back(id * 100 + value);
}

TEST_F(FrameTaskTest, ManyAwaitersShareOneTaskAndResumeInRegistrationOrder) {
    FrameTaskSource<int> source;
    std::vector<int> journal;
    std::vector<FrameTask<>> waiters;
    for (int id = 1; id <= 4; ++id)
        waiters.push_back(AwaitAndRecord(source.Task(), journal, id));
    // A plain callback shares the order with the awaiting coroutines; registered last, it runs
    // last.
    source.Task().OnCompleted([&] { journal.push_back(-1); });
    EXPECT_TRUE(journal.empty());
    source.TrySetResult(7);
    EXPECT_EQ(journal, (std::vector<int>{107, 207, 307, 407, -1}));
    for (auto& w : waiters)
        EXPECT_TRUE(w.IsSucceeded());
}

TEST_F(FrameTaskTest, FirstSettlementWins) {
    struct Case {
        const char* name;
        std::function<bool(FrameTaskSource<int>&)> first;
        TaskStatus status;
    };
    std::vector<Case> cases = {
        {"result", [](auto& s) { return s.TrySetResult(1); }, TaskStatus::Succeeded},
        {"cancel", [](auto& s) { return s.TrySetCanceled(); }, TaskStatus::Canceled},
        {"exception", [](auto& s) { return s.TrySetException(std::runtime_error("boom")); },
         TaskStatus::Faulted},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameTaskSource<int> source;
        EXPECT_TRUE(c.first(source));
        // Late attempts report false and do not throw, so competing settlers need no check
        // beforehand.
        EXPECT_FALSE(source.TrySetResult(2));
        EXPECT_FALSE(source.TrySetCanceled());
        EXPECT_FALSE(source.TrySetException(std::runtime_error("late")));
        EXPECT_EQ(source.Task().Status(), c.status);
        if (c.status == TaskStatus::Succeeded) {
            EXPECT_EQ(source.Task().Result(), 1);
        }
    }
}

// Turns each way a task can end into text. The cancellation handler stands before the general one,
// so a cancellation cannot be taken for a fault.
FrameTask<std::string> Outcome(FrameTask<int> task) {
    try {
        co_return std::to_string(co_await task);
    } catch (const OperationCancelledError&) {
        co_return "cancelled";
    } catch (const std::exception& e) {
        co_return std::string("faulted: ") + e.what();
    }
}

TEST_F(FrameTaskTest, AwaitRethrowsTheOutcomeAndCancellationKeepsItsToken) {
    StopSource stop;
    stop.Cancel();
    struct Case {
        const char* name;
        FrameTask<int> task;
        std::string awaited;
        TaskStatus status;
    };
    std::vector<Case> cases = {
        {"result", FrameTask<int>::FromResult(3), "3", TaskStatus::Succeeded},
        {"exception", FrameTask<int>::FromException(std::logic_error("bad")), "faulted: bad",
         TaskStatus::Faulted},
        {"cancelled", FrameTask<int>::FromCanceled(stop.Token()), "cancelled", TaskStatus::Canceled},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.task.Status(), c.status);
        // The task is already settled, so Outcome finishes within the call and its result can be
        // read without a frame.
        EXPECT_EQ(Outcome(c.task).Result(), c.awaited);
    }
    try {
        cases[2].task.Result();
        FAIL() << "no throw";
    } catch (const OperationCancelledError& e) {
        EXPECT_EQ(e.Token(), stop.Token());
    }
}

FrameTask<> ThrowsCancelled(StopToken token) {
    // The yield is given no token, so cancelling does not end the wait. The body resumes in Update
    // and throws by itself on the next line.
    co_await Yield(FramePhase::Update);
    token.ThrowIfCancellationRequested();
}

TEST_F(FrameTaskTest, ABodyThrowingCancellationEndsCancelledNotFaulted) {
    StopSource stop;
    auto task = ThrowsCancelled(stop.Token());
    stop.Cancel();
    StepFrame();
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(FrameTaskTest, QueriesOnPendingAndEmptyTasks) {
    FrameTaskSource<int> source;
    auto task = source.Task();
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    // Reading a pending result throws; it does not block until the task is settled.
    EXPECT_THROW(task.Result(), Platform::InvalidOperationError);
    EXPECT_FALSE(FrameTask<int>().Valid());
    // A default-constructed task has no state behind it, so even a query throws; Valid is the
    // check to make first.
    EXPECT_THROW(FrameTask<int>().IsCompleted(), Platform::InvalidOperationError);
    EXPECT_TRUE(FrameTask<>::CompletedTask().IsSucceeded());
}

FrameTask<> FireAndForget(int& progress) {
    ++progress;
    co_await Yield(FramePhase::Update);
    ++progress;
    co_await Yield(FramePhase::EndOfFrame);
    ++progress;
}

TEST_F(FrameTaskTest, TheFrameOutlivesItsHandle) {
    int progress = 0;
    FireAndForget(progress); // the handle is dropped at once
    EXPECT_EQ(progress, 1);
    StepFrame();
    // One frame covers both yields, because EndOfFrame is drained after Update: progress goes from
    // 1 to 3.
    EXPECT_EQ(progress, 3);
}

FrameTask<> FailsLater(std::string message) {
    co_await Yield(FramePhase::LateUpdate);
    throw std::runtime_error(message);
}

FrameTask<> CancelledLater(StopToken token) {
    co_await Yield(FramePhase::Update, token);
}

TEST_F(FrameTaskTest, ForgottenFailuresReachTheHandlerButCancellationsDoNot) {
    StopSource stop;
    Forget(FailsLater("lost"));
    Forget(CancelledLater(stop.Token()));
    stop.Cancel();
    StepFrame();
    EXPECT_EQ(failures.Messages(), std::vector<std::string>{"lost"});
    // The failure was expected, so it is removed before TearDown compares the list with an empty
    // one.
    failures.Clear();
}

TEST_F(FrameTaskTest, TheDefaultHandlerLogsTheFailure) {
    // An empty handler selects the default, which logs. The returned one is put back right after
    // the failure, so the fixture's state is restored.
    auto previous = SetUnobservedFailureHandler({});
    Platform::Log::Capture log;
    // The task has already failed, so Forget reports it at once, while the default handler is
    // still in place.
    Forget(FrameTask<>::FromException(std::runtime_error("nobody listened")));
    SetUnobservedFailureHandler(previous);
    EXPECT_TRUE(log.Contains("Unobserved FrameTask failure: nobody listened"));
}

FrameTask<int> Chain(int depth) {
    if (depth == 0) {
        co_await Yield(FramePhase::Update);
        co_return 0;
    }
    // Each level adds one to the level below: Chain(2) gives 1 + (1 + 0) = 2.
    co_return 1 + co_await Chain(depth - 1);
}

TEST_F(FrameTaskTest, ALongChainOfAwaitsCompletesWithoutDeepRecursion) {
    auto task = Chain(20000);
    // A single Update drain resumes the innermost coroutine, and its completion passes up through
    // all 20000 waiting levels.
    StepFrame();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 20000);
}

// Holds the witness by value, so its use count tells whether this coroutine's frame still exists.
FrameTask<> WaitsForever(FrameTask<> task, std::shared_ptr<int> witness) {
    co_await task;
    ++*witness;
}

TEST_F(FrameTaskTest, CoroutinesThatCanNeverResumeAreFreed) {
    auto witness = std::make_shared<int>(0);
    {
        FrameTaskSource<> source;
        WaitsForever(source.Task(), witness);
        auto onQueue = [](std::shared_ptr<int> w) -> FrameTask<> {
            co_await Yield(FramePhase::Update);
            ++*w;
        };
        onQueue(witness);
        // The local pointer plus one copy in each of the two suspended frames.
        EXPECT_EQ(witness.use_count(), 3);
    }
    // The first frame lost its last hope of resumption when the source left the scope above. The
    // second is held by the Update queue, which this empties.
    FrameScheduler::Main().Reset();
    EXPECT_EQ(witness.use_count(), 1); // both frames are gone, neither resumed
    EXPECT_EQ(*witness, 0);
}

} // namespace
