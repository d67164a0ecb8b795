// Scripted input: lines parse into timed events, bad lines are refused with their number, and
// applying the script drives Input frame by frame in screen pixels.
#include <gtest/gtest.h>

#include "platform/Engine/Input.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/Screen.h"
#include "platform/Input/InputScript.h"

using Platform::Engine::Input;
using Platform::Engine::Key;
using Platform::Engine::Screen;
using Platform::Engine::Vector2;
using Platform::Input::InputScript;

// Each test starts from a reset engine and a 540x960 screen. That is half the 1080x1920 reference
// the scripts are written in, so positions scale by 0.5 unless a test sets another size.
struct InputScriptTest : ::testing::Test {
    void SetUp() override {
        Platform::Engine::ResetForTests();
        Screen::SetSize(540, 960);
    }
    void TearDown() override { Platform::Engine::ResetForTests(); }
};

TEST_F(InputScriptTest, MalformedLinesAreRefusedWithTheirNumber) {
    struct Case {
        const char* text;
        const char* errorPart; // empty: accepted
    };
    // The bound is inclusive: frame 16777216 with a length of 16777216 is accepted, and their sum,
    // 33554432, still fits an int. A position of 1e30 is read as a number and refused for its
    // size, while 1e50 is more than a float can hold and gets the same message as a missing
    // coordinate.
    const Case cases[] = {
        {"120 tap 540 960\n130 key escape\n140 drag 800 900 200 900 20\n", ""},
        {"# comment\n\n5 tap 1 2 # trailing note\n", ""},
        {"tap 1 2", "line 1"},
        {"1 tap 5\n", "tap needs"},
        {"1 tap 1 2\n2 key nosuchkey\n", "line 2: unknown key"},
        {"1 drag 0 0 1 1 0", "frames from 1"},
        {"1 swipe 0 0", "unknown action"},
        {"-3 tap 1 1", "line 1"},
        // Numbers past the bounds, whose sums would overflow in the frame arithmetic.
        {"1 drag 0 0 1 1 2147483647", "frames from 1"},
        {"2147483647 drag 0 0 1 1 5", "expected a frame from 0"},
        {"99999999999 tap 1 1", "line 1"},
        {"16777216 drag 0 0 1 1 16777216", ""},
        {"1 tap 1e30 5", "a position past"},
        {"1 tap 1e50 5", "tap needs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        auto script = InputScript::Parse(c.text, &error);
        // An empty part would be found in any message, so accepted cases need their own branch.
        if (*c.errorPart == 0) {
            EXPECT_TRUE(script.has_value()) << error;
        } else {
            EXPECT_FALSE(script.has_value());
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        }
    }
}

TEST_F(InputScriptTest, ReferencePixelsMapOntoTheFittedScreen) {
    struct Case {
        int w, h;
        Vector2 reference, screen;
    };
    // At 1920x960 the scale is the smaller of 1920/1080 and 960/1920, which is 0.5. The reference
    // then covers 540 px of the width and leaves (1920 - 540) / 2 = 690 px on the left.
    const Case cases[] = {
        {540, 960, {540, 960}, {270, 480}},
        {540, 960, {0, 0}, {0, 960}},     // top-left of the reference, y up on the screen
        {1920, 960, {0, 1920}, {690, 0}}, // letterboxed: the reference starts 690 px in
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        Screen::SetSize(c.w, c.h);
        Vector2 s = InputScript::ToScreen(c.reference);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3);
    }
}

// The drag presses at frame 2, reaches its end 4 frames later at frame 6 and releases at frame 7,
// which is why LastFrame is 7 and not 6. The key at frame 5 falls inside the drag and must not
// disturb it.
TEST_F(InputScriptTest, DragPressesMovesAndReleasesOverItsFrames) {
    auto script = InputScript::Parse("2 drag 0 960 1080 960 4\n5 key escape\n");
    ASSERT_TRUE(script);
    EXPECT_EQ(script->LastFrame(), 7);
    std::vector<float> xs;
    for (int frame = 0; frame <= 7; ++frame) {
        script->Apply(frame);
        if (frame == 2) {
            EXPECT_TRUE(Input::GetPointerButtonDown(0));
        }
        if (frame == 5) {
            EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
        }
        if (frame >= 2 && frame <= 6)
            xs.push_back(Input::PointerPosition().x);
        if (frame == 7) {
            EXPECT_TRUE(Input::GetPointerButtonUp(0));
        }
        // The frame is closed only after its checks, because the Down and Up answers belong to the
        // frame in which the change happened.
        Input::EndFrame();
    }
    // Reference x runs 0, 270, 540, 810, 1080 and is halved by the screen scale. These values are
    // exact in a float, so plain equality works.
    const std::vector<float> expected{0, 135, 270, 405, 540};
    EXPECT_EQ(xs, expected);
    EXPECT_FALSE(Input::GetPointerButton(0));
}
