// The frame scheduler's queues: a continuation or ticker that throws breaks only itself.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Core/Log.h"
#include "tests/platform/Async/FrameTestSupport.h"

namespace {

using namespace AsyncTest;

class FrameSchedulerTest : public AsyncFixture {};

TEST_F(FrameSchedulerTest, AThrowingContinuationIsLoggedAndTheQueueGoesOn) {
    Platform::Log::Capture log;
    auto& scheduler = FrameScheduler::Main();
    std::vector<int> ran;
    scheduler.Post(FramePhase::Update, [&] { ran.push_back(1); });
    scheduler.Post(FramePhase::Update, [] { throw std::runtime_error("type_error 316"); });
    // Not derived from std::exception, so there is no message to read and the log says "unknown
    // exception".
    scheduler.Post(FramePhase::Update, [] { throw 42; });
    scheduler.Post(FramePhase::Update, [&] { ran.push_back(2); });
    int ticks = 0;
    // A ticker stays registered after throwing: two frames give two ticks.
    scheduler.AddTicker(FramePhase::LateUpdate, [&] {
        ++ticks;
        throw std::logic_error("ticker");
    });
    EXPECT_NO_THROW(StepFrames(2));
    // The second continuation runs despite the two throws before it, and the second frame repeats
    // nothing, since a posted continuation runs once.
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(ticks, 2);
    // The exception's own text is appended, so the log tells which failure occurred.
    EXPECT_TRUE(log.ContainsSubstring("Exception in a queued continuation: type_error 316"));
    EXPECT_TRUE(log.ContainsSubstring("Exception in a queued continuation: unknown exception"));
    EXPECT_TRUE(log.ContainsSubstring("Exception in a frame ticker: ticker"));
}

} // namespace
