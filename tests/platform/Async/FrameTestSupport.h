#pragma once
// Hand-stepped frames for the async tests: no engine, only the scheduler's phases.
#include <gtest/gtest.h>

#include "platform/Async/FrameScheduler.h"
#include "platform/Async/UnobservedFailures.h"

namespace AsyncTest {

using namespace Platform::Async;

inline void StepFrame(double delta = 0.1, double timeScale = 1.0) {
    auto& scheduler = FrameScheduler::Main();
    FrameTime time = scheduler.Time();
    time.unscaledDeltaTime = delta;
    time.deltaTime = delta * timeScale;
    time.timeScale = timeScale;
    time.time += time.deltaTime;
    time.unscaledTime += delta;
    ++time.frameCount;
    scheduler.BeginFrame(time);
    scheduler.Drain(FramePhase::Update);
    scheduler.Drain(FramePhase::LateUpdate);
    scheduler.Drain(FramePhase::EndOfFrame);
}

inline void StepFrames(int count, double delta = 0.1, double timeScale = 1.0) {
    for (int i = 0; i < count; ++i)
        StepFrame(delta, timeScale);
}

// Resets the scheduler around each test and requires that no failure went unobserved.
class AsyncFixture : public ::testing::Test {
protected:
    void SetUp() override { FrameScheduler::Main().Reset(); }
    void TearDown() override {
        FrameScheduler::Main().Reset();
        EXPECT_EQ(failures.Messages(), std::vector<std::string>{});
    }
    UnobservedFailureRecorder failures;
};

} // namespace AsyncTest
