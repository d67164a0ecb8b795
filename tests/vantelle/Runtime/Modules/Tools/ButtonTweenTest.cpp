/*
 * Drives a press-and-release scale tween with pointer events and checks the scale it leaves on the
 * object. The fixture's helpers call the tween's handlers directly, and frames are run to let time
 * pass. A press takes its first step inside the call, so its effect can be read before another
 * frame. The button's interactable flag stops presses only, and the tween finds that button
 * without being handed it.
 */
#include "vantelle/Runtime/Modules/Tools/ButtonTween.h"

#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Time.h"
#include "platform/UI/Button.h"
#include "tests/vantelle/Runtime/Modules/Transitions/FrameFixture.h"

namespace VantelleModuleTests {
namespace {

using namespace Platform;
using Engine::SceneObject;
using Marrowfen::Vantelle::ButtonTween;

class ButtonTweenTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        object = &SceneObject::CreateUI("Play");
        button = &object->AddComponent<UI::Button>();
        tween = &object->AddComponent<ButtonTween>();
    }
    float Scale() const { return object->GetTransform().LocalScale().x; }
    void Down() { tween->OnPointerDown(event); }
    void Up() { tween->OnPointerUp(event); }
    void Exit() { tween->OnPointerExit(event); }

    SceneObject* object = nullptr;
    UI::Button* button = nullptr;
    ButtonTween* tween = nullptr;
    Input::PointerEventData event;
};

TEST_F(ButtonTweenTest, PressShrinksAlongTheCurveAndReleaseReturnsToRestOnUnscaledTime) {
    EXPECT_EQ(tween->target.Get(), object->GetUIRect()) << "its own rect by default";
    Engine::Time::SetTimeScale(0);
    Frames(1);
    Down();
    // The first step comes with the press: 1/60 s of 0.08 s through the ease-in-out curve.
    const float t = (1.0f / 60) / 0.08f;
    EXPECT_NEAR(Scale(), 1 - 0.05f * ButtonTween::EaseInOut(t), 1e-5f);
    // With the step taken in the press this makes six steps, 0.1 s, which is past the 0.08 s
    // press.
    Frames(5);
    EXPECT_FLOAT_EQ(Scale(), 0.95f);
    Up();
    Frames(8);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(ButtonTweenTest, NonInteractableButtonIgnoresPressButReleaseAndExitStillRestore) {
    struct Case {
        const char* name;
        bool releaseByExit;
    };
    const Case cases[] = {{"release", false}, {"exit", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left the button non-interactable, and the press below would then be
        // ignored.
        button->interactable = true;
        Down();
        Frames(6);
        ASSERT_FLOAT_EQ(Scale(), 0.95f);
        button->interactable = false;
        Up();
        Down(); // ignored: it stops nothing, the release goes on
        Frames(9);
        EXPECT_FLOAT_EQ(Scale(), 1);

        Down();
        Frames(6);
        EXPECT_FLOAT_EQ(Scale(), 1) << "no shrink while not interactable";
        // The ignored press left the scale at 1, so it is moved by hand to make the restore
        // visible.
        object->GetTransform().SetLocalScale({0.9f, 0.9f, 0.9f});
        c.releaseByExit ? Exit() : Up();
        Frames(9);
        EXPECT_FLOAT_EQ(Scale(), 1);
    }
}

TEST_F(ButtonTweenTest, PressDuringReleaseStartsFromCurrentScale) {
    Down();
    Frames(6);
    Up();
    Frames(2);
    const float midRelease = Scale();
    ASSERT_GT(midRelease, 0.95f);
    ASSERT_LT(midRelease, 1.0f);
    tween->pressEase = nullptr; // linear, to see where it starts
    Frames(1);
    const float before = Scale();
    Down();
    // From a scale of 0.98, say, the first linear step covers 0.208 of the way to 0.95 and gives
    // about 0.974.
    const float t = (1.0f / 60) / 0.08f;
    EXPECT_NEAR(Scale(), before + (0.95f - before) * t, 1e-5f);
    Frames(6);
    EXPECT_FLOAT_EQ(Scale(), 0.95f);
}

TEST_F(ButtonTweenTest, ZeroDurationAndDisableSetScaleAtOnce) {
    tween->pressDuration = 0;
    Down();
    EXPECT_FLOAT_EQ(Scale(), 0.95f);

    // The release needs time to run, so that disabling cuts it short.
    tween->releaseDuration = 0.12f;
    Up();
    tween->SetEnabled(false);
    EXPECT_FLOAT_EQ(Scale(), 1) << "disabling stops the routine at rest";
    // A rest scale other than 1 shows that enabling writes idleScale and not a fixed value.
    tween->idleScale = 1.1f;
    tween->SetEnabled(true);
    EXPECT_FLOAT_EQ(Scale(), 1.1f);
}

} // namespace
} // namespace VantelleModuleTests
