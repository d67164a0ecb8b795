#pragma once
// A clean engine with a fresh tween engine, a hand-stepped frame loop at 60 frames a second and a
// recorder of unobserved failures that must stay empty.
#include <gtest/gtest.h>

#include "platform/Async/UnobservedFailures.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Tweening/TweenEngine.h"
#include "tests/platform/Engine/EngineFixture.h"

namespace VantelleModuleTests {

class FrameFixture : public EngineTests::EngineFixture {
protected:
    static constexpr double Frame = 1.0 / 60;

    void SetUp() override {
        EngineFixture::SetUp();
        Platform::Tweening::TweenEngine::Main().Reset();
    }
    void TearDown() override {
        EXPECT_TRUE(failures.Empty()) << (failures.Empty() ? "" : failures.Messages().front());
        Platform::Tweening::TweenEngine::Main().Reset();
        EngineFixture::TearDown();
    }

    static void Frames(int count, double delta = Frame) {
        Platform::Engine::FrameLoop::StepFrames(count, delta);
    }
    // Frames enough to cover the given seconds, plus one for the tween that starts a frame late.
    static void Seconds(double seconds, double delta = Frame) {
        Frames(static_cast<int>(seconds / delta + 0.5) + 1, delta);
    }

    Platform::Async::UnobservedFailureRecorder failures;
};

} // namespace VantelleModuleTests
