/*
 * Resets the engine and the main tween engine on both sides of each test, advances time only
 * through Step, and fails a test that leaves unobserved failures in the recorder.
 */
#pragma once
// A clean engine, scheduler and tween engine around each test; frames are stepped by hand.
#include <gtest/gtest.h>

#include "platform/Async/UnobservedFailures.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/Time.h"
#include "platform/Tweening/TweenEngine.h"

namespace TweenTesting {

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Engine::ResetForTests();
        Platform::Tweening::TweenEngine::Main().Reset();
    }
    void TearDown() override {
        Platform::Tweening::TweenEngine::Main().Reset();
        Platform::Engine::ResetForTests();
        // Checked after both resets, so a failure recorded while they run counts too.
        EXPECT_EQ(failures.Messages(), std::vector<std::string>{});
    }
    static void Step(double delta = 0.1, int frames = 1) {
        Platform::Engine::FrameLoop::StepFrames(frames, delta);
    }

    Platform::Async::UnobservedFailureRecorder failures;
};

} // namespace TweenTesting
