/*
 * Resets process-wide state before and after each derived test, then loads an empty scene for the
 * test's objects. Frames move with Step and UTC time with AdvanceClock; the two are independent,
 * so stepping frames does not change clockTicks. A derived fixture that overrides SetUp or
 * TearDown must call these versions as well.
 */
#pragma once
// A clean engine, tween engine, host seam and clock around each toolkit test; frames are stepped
// by hand and the wall clock is replaced by a hand-set one.
#include <gtest/gtest.h>

#include <cstdint>

#include "foundation/appkit/Runtime/CoreUtilityToolkit/AppCoreHostIntegration.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/UtcClock.h"
#include "platform/Core/Log.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/SceneManager.h"
#include "platform/Tweening/TweenEngine.h"

namespace ToolkitTests {

class ToolkitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Engine::ResetForTests();
        Platform::Tweening::TweenEngine::Main().Reset();
        App::AppCoreHostIntegration::Reset();
        clockTicks = App::DateTime::UnixEpochTicks + 1'700'000'000LL * App::TimeSpan::TicksPerSecond;
        // The source reads a member through this, so TearDown has to reset it before the fixture
        // is destroyed.
        App::UtcClock::SetSource([this] { return clockTicks; });
        Platform::Engine::SceneManager::RegisterScene("Title", [](Platform::Engine::Scene&) {});
        Platform::Engine::SceneManager::LoadScene("Title");
    }
    void TearDown() override {
        Platform::Tweening::TweenEngine::Main().Reset();
        Platform::Engine::ResetForTests();
        App::AppCoreHostIntegration::Reset();
        App::UtcClock::ResetSource();
    }
    static void Step(double delta = 0.1, int frames = 1) {
        Platform::Engine::FrameLoop::StepFrames(frames, delta);
    }
    void AdvanceClock(double seconds) {
        // The cast drops any fraction of a tick, and a negative argument moves the clock back.
        clockTicks += static_cast<std::int64_t>(seconds * App::TimeSpan::TicksPerSecond);
    }

    std::int64_t clockTicks = 0;
    Platform::Log::Capture log;
};

} // namespace ToolkitTests
