/*
 * Checks that a FlowLocal value follows the coroutine flow and not the thread. Transaction raises
 * the depth around an action, and Nested writes the depth it sees at its start and after its
 * resumption into the shared list. A started coroutine inherits the value current at the call and
 * keeps it across suspensions, while its own changes stay hidden from its caller.
 */
#include <gtest/gtest.h>

#include "FrameTestSupport.h"
#include "platform/Async/Awaiters.h"
#include "platform/Async/FlowLocal.h"

using namespace Platform::Async;
using AsyncTest::StepFrame;

namespace {

// A transaction as the navigation service runs one: it raises the depth for its action's flow.
class FlowLocalTest : public AsyncTest::AsyncFixture {
protected:
    // The action is taken by value because a coroutine lambda reads its captures through the
    // closure object, which must stay alive in this frame while the action is suspended.
    FrameTask<> Transaction(std::function<FrameTask<>()> action) {
        // Set before the action is called: the action starts eagerly and inherits the depth at
        // that moment.
        depth.Set(depth.Get() + 1);
        co_await action();
        depth.Set(depth.Get() - 1);
    }
    FrameTask<> Nested(std::string name, FramePhase phase) {
        seen.emplace_back(name + " start", depth.Get());
        co_await Yield(phase);
        seen.emplace_back(name + " resumed", depth.Get());
    }
    FlowLocal<int> depth{0};
    std::vector<std::pair<std::string, int>> seen;
};

TEST_F(FlowLocalTest, TheActionAndEverythingItAwaitsOrStartsSeeDepthOne) {
    auto task = Transaction([this]() -> FrameTask<> {
        seen.emplace_back("action", depth.Get());
        // Runs inline up to its yield, so "started start" precedes "awaited start". It resumes in
        // LateUpdate, after the awaited one has finished in Update.
        Forget(Nested("started", FramePhase::LateUpdate));
        co_await Nested("awaited", FramePhase::Update);
        seen.emplace_back("action after await", depth.Get());
    });
    StepFrame();
    EXPECT_TRUE(task.IsSucceeded());
    using P = std::pair<std::string, int>;
    EXPECT_EQ(seen, (std::vector<P>{{"action", 1},
                                    {"started start", 1},
                                    {"awaited start", 1},
                                    {"awaited resumed", 1},
                                    {"action after await", 1},
                                    {"started resumed", 1}}));
}

TEST_F(FlowLocalTest, TheCallerIsBackAtZeroOnceTheTransactionHasSuspended) {
    FrameTaskSource<> release;
    auto task = Transaction([this, t = release.Task()]() -> FrameTask<> {
        co_await t;
        seen.emplace_back("inside after release", depth.Get());
    });
    EXPECT_EQ(depth.Get(), 0);
    release.TrySetResult(); // the transaction resumes inline here, in its own flow
    EXPECT_EQ(depth.Get(), 0);
    EXPECT_TRUE(task.IsSucceeded());
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"inside after release", 1}}));
}

TEST_F(FlowLocalTest, FrameLoopCallbacksStartFromTheRootContext) {
    depth.Set(5); // the test body's own flow
    int inCallback = -1;
    // The callback sees the constructor's default 0, not the 5 of the flow that posted it.
    FrameScheduler::Main().Post(FramePhase::Update, [&] { inCallback = depth.Get(); });
    StepFrame();
    EXPECT_EQ(inCallback, 0);
    EXPECT_EQ(depth.Get(), 5);
    // Drops the flow that holds the 5, which would otherwise remain current after this test.
    SetCurrentFlow(nullptr);
}

TEST_F(FlowLocalTest, FireAndForgetWorkStartedInTheActionKeepsDepthOneAfterTheTransactionEnds) {
    auto task = Transaction([this]() -> FrameTask<> {
        Forget(Nested("background", FramePhase::EndOfFrame));
        co_return;
    });
    EXPECT_TRUE(task.IsSucceeded());
    EXPECT_EQ(depth.Get(), 0);
    StepFrame();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], (std::pair<std::string, int>{"background resumed", 1}));
}

TEST_F(FlowLocalTest, ASetInACalleeNeverReachesItsCaller) {
    auto callee = [this]() -> FrameTask<> {
        depth.Set(7);
        // Without a suspension, the caller's flow has to be restored on the plain return path too.
        co_return; // completes without suspending
    };
    callee();
    EXPECT_EQ(depth.Get(), 0);
}

} // namespace
