/*
 * Checks a window transition that slides a top panel up and the bottom panels down to hide, and
 * back again to show. The fixture builds a window with three panels, and the tests compare their
 * heights after stepping frames by hand. The component caches the shown positions at its first
 * play and works out the hidden ones from them, so where the panels stand at that moment decides
 * where later slides end.
 */
#include "vantelle/Runtime/Modules/Transitions/VerticalSplitSlideTransition.h"

#include "platform/Engine/SceneObject.h"
#include "tests/vantelle/Runtime/Modules/Transitions/FrameFixture.h"

namespace VantelleModuleTests {
namespace {

using namespace Platform;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;
using Engine::UIRect;
using Engine::Vector2;
using Marrowfen::Vantelle::Transitions::VerticalSplitSlideTransition;

// A window with a top panel at (0, 500), a bottom panel at (0, -500) and an extra bottom panel at
// (0, -800); the travel is 350.
class VerticalSplitSlideTransitionTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        window = &SceneObject::CreateUI("Window");
        // The window has to exist first, as Panel() makes each panel its child.
        top = Panel("Top", {0, 500});
        bottom = Panel("Bottom", {0, -500});
        extra = Panel("Extra", {0, -800});
        slide = &window->AddComponent<VerticalSplitSlideTransition>();
        slide->topRoot = top;
        slide->bottomRoot = bottom;
        slide->additionalBottomRoots = {extra};
    }
    UIRect* Panel(const char* name, Vector2 position) {
        auto* rect = SceneObject::CreateUI(name, window).GetUIRect();
        rect->SetAnchoredPosition(position);
        return rect;
    }
    Ref<Transform> Target() const { return &window->GetTransform(); }
    void ExpectPanels(float topY, float bottomY, float extraY) const {
        EXPECT_FLOAT_EQ(top->AnchoredPosition().y, topY);
        EXPECT_FLOAT_EQ(bottom->AnchoredPosition().y, bottomY);
        EXPECT_FLOAT_EQ(extra->AnchoredPosition().y, extraY);
    }
    void ExpectShown() const { ExpectPanels(500, -500, -800); }
    void ExpectHidden() const { ExpectPanels(850, -850, -1150); }

    SceneObject* window = nullptr;
    UIRect* top = nullptr;
    UIRect* bottom = nullptr;
    UIRect* extra = nullptr;
    VerticalSplitSlideTransition* slide = nullptr;
};

TEST_F(VerticalSplitSlideTransitionTest, FirstShowSnapsHideSlidesAwayAndLaterShowSlidesBack) {
    top->SetAnchoredPosition({0, 900}); // a template may leave the panels anywhere before the first show
    slide->topRoot = top;
    auto first = slide->PlayInAsync(Target());
    EXPECT_TRUE(first.IsSucceeded()) << "the first show does not animate";
    // Moves the panel after its position was cached at 900: the hide then ends at 900 + 350 =
    // 1250, where 500 + 350 would be 850, and the next show returns it to 900.
    top->SetAnchoredPosition({0, 500});

    auto hide = slide->PlayOutAsync(Target());
    EXPECT_FALSE(hide.IsCompleted());
    Seconds(0.2);
    EXPECT_TRUE(hide.IsSucceeded());
    ExpectPanels(1250, -850, -1150); // shown positions were cached at the first play

    auto show = slide->PlayInAsync(Target());
    Seconds(0.125);
    EXPECT_FALSE(show.IsCompleted());
    EXPECT_LT(top->AnchoredPosition().y, 1250);
    EXPECT_GT(top->AnchoredPosition().y, 900);
    Seconds(0.125);
    EXPECT_TRUE(show.IsSucceeded());
    ExpectPanels(900, -500, -800);
}

TEST_F(VerticalSplitSlideTransitionTest, DeferredShowParksPanelsUntilPlayDeferredInSlidesThemIn) {
    EXPECT_TRUE(slide->PlayDeferredInAsync(Target()).IsSucceeded()) << "nothing prepared: nothing to play";
    ExpectShown();

    slide->PrepareForDeferredPlayIn();
    // With a show prepared, this play only parks the panels at their hidden places and completes
    // at once; the second of frames that follows shows that no slide was started.
    EXPECT_TRUE(slide->PlayInAsync(Target()).IsSucceeded());
    ExpectHidden();
    Seconds(1);
    ExpectHidden();

    auto in = slide->PlayDeferredInAsync(Target());
    EXPECT_FALSE(in.IsCompleted()) << "slides although the window was never hidden";
    Seconds(0.25);
    EXPECT_TRUE(in.IsSucceeded());
    ExpectShown();
    // The prepared show was used up by the slide above, so this call has nothing to play.
    EXPECT_TRUE(slide->PlayDeferredInAsync(Target()).IsSucceeded());
}

TEST_F(VerticalSplitSlideTransitionTest, HideCancelsPendingDeferredShow) {
    slide->PrepareForDeferredPlayIn();
    auto hide = slide->PlayOutAsync(Target());
    Seconds(0.2);
    ASSERT_TRUE(hide.IsSucceeded());

    // Had the hide left the preparation in place, this call would complete at once with the panels
    // still parked.
    auto show = slide->PlayInAsync(Target());
    EXPECT_FALSE(show.IsCompleted()) << "a normal show, animated after the hide";
    Seconds(0.25);
    ExpectShown();
    EXPECT_TRUE(slide->PlayDeferredInAsync(Target()).IsSucceeded());
    ExpectShown();
}

TEST_F(VerticalSplitSlideTransitionTest, CancelledTokenStopsPanelsMidSlide) {
    Async::StopSource cancel;
    auto hide = slide->PlayOutAsync(Target(), cancel.Token());
    // Five frames are about 0.08 s of a slide that ends within 0.2 s, so the top panel is between
    // 500 and 850 when the token stops it.
    Frames(5);
    cancel.Cancel();
    EXPECT_TRUE(hide.IsCanceled());
    const float stoppedAt = top->AnchoredPosition().y;
    EXPECT_GT(stoppedAt, 500);
    EXPECT_LT(stoppedAt, 850);
    Seconds(0.5);
    EXPECT_EQ(top->AnchoredPosition().y, stoppedAt);
}

TEST_F(VerticalSplitSlideTransitionTest, NewPlayStopsRunningSlideWhichEndsAsDone) {
    auto hide = slide->PlayOutAsync(Target());
    Frames(4);
    auto show = slide->PlayInAsync(Target());
    // A slide replaced by a new play counts as succeeded, not cancelled, and its task ends inside
    // the new call, before any frame is stepped.
    EXPECT_TRUE(hide.IsSucceeded());
    Seconds(0.25);
    EXPECT_TRUE(show.IsSucceeded());
    ExpectShown();
}

TEST_F(VerticalSplitSlideTransitionTest, MissingMainPanelCompletesAtOnceWithoutMoving) {
    slide->bottomRoot = nullptr;
    EXPECT_TRUE(slide->PlayOutAsync(Target()).IsSucceeded());
    // Stepping on shows that no slide was started for the remaining top panel either.
    Seconds(0.2);
    EXPECT_FLOAT_EQ(top->AnchoredPosition().y, 500);
}

TEST_F(VerticalSplitSlideTransitionTest, ZeroDurationPlacesPanelsAtOnce) {
    slide->hideDuration = 0;
    EXPECT_TRUE(slide->PlayOutAsync(Target()).IsSucceeded());
    ExpectHidden();
}

} // namespace
} // namespace VantelleModuleTests
