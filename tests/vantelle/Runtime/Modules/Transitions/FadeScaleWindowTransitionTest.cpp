/*
 * Checks a window transition that fades a group's alpha and scales the target, with each play
 * returned as a task. A show writes its start values at once, while a hide starts from whatever
 * alpha and scale it finds. A running show ends as succeeded when a hide replaces it or its target
 * is destroyed, but a cancelled token ends it as cancelled and leaves the window where it stood.
 * The last test runs the transition through a window's ShowAsync and HideAsync.
 */
#include "vantelle/Runtime/Modules/Transitions/FadeScaleWindowTransition.h"

#include <algorithm>

#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Time.h"
#include "tests/vantelle/Runtime/Modules/Transitions/FrameFixture.h"
#include "vantelle/Runtime/Core/WindowBehaviour.h"

namespace VantelleModuleTests {
namespace {

using namespace Platform;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;
using Marrowfen::Vantelle::Transitions::FadeScaleWindowTransition;

class FadeScaleWindowTransitionTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        window = &SceneObject::CreateUI("Window");
        transition = &window->AddComponent<FadeScaleWindowTransition>();
    }
    Ref<Transform> Target() const { return &window->GetTransform(); }
    // Dereferences the group without a check, so call it only after a play has added the group to
    // the window.
    float Alpha() const { return window->GetComponent<UI::GroupAlpha>()->alpha; }
    float Scale() const { return window->GetTransform().LocalScale().x; }

    SceneObject* window = nullptr;
    FadeScaleWindowTransition* transition = nullptr;
};

TEST_F(FadeScaleWindowTransitionTest, ShowAddsGroupToTargetOnceStartsSmallAndPopsPastFullSizeOnUnscaledTime) {
    ASSERT_EQ(window->GetComponent<UI::GroupAlpha>(), nullptr);
    Engine::Time::SetTimeScale(0); // a paused game still animates its windows

    auto show = transition->PlayInAsync(Target());
    ASSERT_NE(window->GetComponent<UI::GroupAlpha>(), nullptr);
    EXPECT_EQ(transition->canvasGroup.Get(), window->GetComponent<UI::GroupAlpha>());
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FLOAT_EQ(Scale(), 0.96f);

    float largest = 0;
    // Samples the scale after each frame, because the overshoot is gone by the end. The limit of
    // 20 frames, a third of a second, keeps a show that never completes from hanging the test.
    for (int i = 0; i < 20 && !show.IsCompleted(); ++i) {
        Frames(1);
        largest = std::max(largest, Scale());
    }
    EXPECT_TRUE(show.IsSucceeded());
    EXPECT_GT(largest, 1.0f) << "the out-back ease overshoots on the way in";
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(Scale(), 1);

    auto hide = transition->PlayOutAsync(Target());
    Seconds(0.2);
    EXPECT_TRUE(hide.IsSucceeded());
    EXPECT_EQ(window->GetComponents<UI::GroupAlpha>().size(), 1u) << "the group is reused";
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FLOAT_EQ(Scale(), 0.98f);
}

TEST_F(FadeScaleWindowTransitionTest, HideDuringShowEndsShowAsDoneAndFadesOutFromWhereItStood) {
    auto show = transition->PlayInAsync(Target());
    // Six frames, 0.1 s, leave the show part way, which the two asserts confirm before the hide
    // interrupts it.
    Frames(6);
    const float alphaThen = Alpha();
    const float scaleThen = Scale();
    ASSERT_GT(alphaThen, 0);
    ASSERT_LT(alphaThen, 1);

    auto hide = transition->PlayOutAsync(Target());
    EXPECT_TRUE(show.IsSucceeded()) << "the show's token was not cancelled";
    EXPECT_EQ(Alpha(), alphaThen) << "no start value on the way out";
    EXPECT_EQ(Scale(), scaleThen);
    Frames(3);
    EXPECT_LT(Alpha(), alphaThen);
    Seconds(0.2);
    EXPECT_TRUE(hide.IsSucceeded());
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(FadeScaleWindowTransitionTest, NonPositiveScalesBecomeTinyAndZeroDurationsApplyAtOnce) {
    struct Case {
        float startScale, endScale;
        float expectedStart, expectedEnd;
    };
    // Zero and negative scales are raised to 0.0001, while 0.5 and 0.8 pass through unchanged.
    const Case cases[] = {{0, 0, 0.0001f, 0.0001f}, {-2, -1, 0.0001f, 0.0001f}, {0.5f, 0.8f, 0.5f, 0.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.startScale << " end " << c.endScale);
        transition->startScale = c.startScale;
        transition->endScale = c.endScale;
        // Only the fade is set to zero; the scale still takes its time, so the start scale can be
        // read right after the call.
        transition->fadeInDuration = 0;
        auto show = transition->PlayInAsync(Target());
        EXPECT_EQ(Alpha(), 1) << "no fade-in: full alpha at once";
        EXPECT_FLOAT_EQ(Scale(), c.expectedStart);
        Seconds(0.25);
        EXPECT_TRUE(show.IsSucceeded());

        transition->fadeOutDuration = 0;
        transition->scaleOutDuration = 0;
        auto hide = transition->PlayOutAsync(Target());
        // With both out durations at zero the task is done before the call returns, and no frame
        // is needed.
        EXPECT_TRUE(hide.IsSucceeded());
        EXPECT_EQ(Alpha(), 0);
        EXPECT_FLOAT_EQ(Scale(), c.expectedEnd);
        transition->fadeOutDuration = 0.2f;
        transition->scaleOutDuration = 0.2f;
    }
}

TEST_F(FadeScaleWindowTransitionTest, BothShowDurationsZeroShowFullyAtOnce) {
    transition->fadeInDuration = 0;
    transition->scaleInDuration = 0;
    auto show = transition->PlayInAsync(Target());
    EXPECT_TRUE(show.IsSucceeded());
    EXPECT_EQ(Alpha(), 1);
    // With no scale-in to run, the scale has to go straight to 1 and not stay at the start value.
    EXPECT_EQ(Scale(), 1);
}

TEST_F(FadeScaleWindowTransitionTest, CancelledTokenStopsWhereItIsAndCancelsWithThatToken) {
    Async::StopSource cancel;
    auto show = transition->PlayInAsync(Target(), cancel.Token());
    Frames(5);
    cancel.Cancel();
    // No frame runs between Cancel and this check, so the task has to end within Cancel itself.
    ASSERT_TRUE(show.IsCanceled());
    try {
        show.Result();
        FAIL() << "expected a cancellation";
    } catch (const Async::OperationCancelledError& e) {
        // The error carries the caller's token, so a caller can tell its own cancellation from
        // another.
        EXPECT_TRUE(e.Token() == cancel.Token());
    }
    const float alphaThen = Alpha();
    EXPECT_LT(alphaThen, 1);
    // Half a second is longer than a whole show, so a tween still running would have changed the
    // alpha.
    Seconds(0.5);
    EXPECT_EQ(Alpha(), alphaThen) << "no end state after a cancellation";

    Async::StopSource already;
    already.Cancel();
    EXPECT_TRUE(transition->PlayOutAsync(Target(), already.Token()).IsCanceled());
}

TEST_F(FadeScaleWindowTransitionTest, MissingPartsCompleteAtOnceAndDestroyedTargetEndsShowAsDone) {
    {
        SCOPED_TRACE("no target and no fields");
        auto& bare = SceneObject::CreateUI("Bare").AddComponent<FadeScaleWindowTransition>();
        EXPECT_TRUE(bare.PlayInAsync(nullptr).IsSucceeded());
        EXPECT_TRUE(bare.canvasGroup.IsMissing());
    }
    {
        SCOPED_TRACE("the target dies mid-show");
        auto show = transition->PlayInAsync(Target());
        Frames(3);
        // This scope comes last because the fixture's window and transition pointers must not be
        // used once the object is destroyed.
        Engine::Destroy(*window);
        Frames(2);
        EXPECT_TRUE(show.IsSucceeded());
    }
}

// A window plays the transition through its ITransition seam.
TEST_F(FadeScaleWindowTransitionTest, WindowShowWaitsForTheFade) {
    auto& object = SceneObject::CreateUI("Dialog");
    object.SetActive(false);
    auto& transitionOnWindow = object.AddComponent<FadeScaleWindowTransition>();
    auto& dialog = object.AddComponent<Marrowfen::Vantelle::Core::WindowBehaviour>();
    dialog.transitionBehaviour = transitionOnWindow;

    auto show = dialog.ShowAsync();
    // A window that did not wait for its transition would already be done here.
    EXPECT_FALSE(show.IsCompleted());
    Seconds(0.25);
    EXPECT_TRUE(show.IsSucceeded());
    EXPECT_EQ(object.GetComponent<UI::GroupAlpha>()->alpha, 1);

    auto hide = dialog.HideAsync();
    Seconds(0.2);
    EXPECT_TRUE(hide.IsSucceeded());
    // Fading to nothing is not enough: the object itself is inactive once the hide has completed.
    EXPECT_FALSE(object.ActiveSelf());
}

} // namespace
} // namespace VantelleModuleTests
