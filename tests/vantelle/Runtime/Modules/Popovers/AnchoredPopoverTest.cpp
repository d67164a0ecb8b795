/*
 * Checks where a popover puts its panel and arrow around an anchor, how it fades in and out, and
 * how it treats blank text. The fixture builds a small scene for each test; most tests show the
 * popover at an anchor, step the frame loop and compare local positions or alpha. One test calls
 * AnchoredPopoverPositioner directly with its own bounds, root and panel. ResetForTests runs on
 * both sides of each test because the scene, screen size and time scale are global engine state.
 */
#include <gtest/gtest.h>

#include "platform/Core/Log.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Screen.h"
#include "platform/Engine/Time.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/LayoutRebuilder.h"
#include "platform/UI/Text.h"
#include "vantelle/Runtime/Modules/Popovers/AnchoredPopover.h"
#include "vantelle/Runtime/Modules/Popovers/TextPopover.h"

namespace {

using namespace Platform;
using namespace Marrowfen::Vantelle::Popovers;
using Engine::SceneObject;
using Engine::UIRect;
using Engine::Vector2;

// A 400 x 800 overlay canvas. The popover covers it; its 200 x 100 panel carries a 20 x 10 arrow.
// Root space runs from (-200, -400) to (200, 400).
class PopoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderrEnabled(false);
        Engine::ResetForTests();
        Engine::Screen::SetSize(400, 800);
        canvas = &SceneObject::CreateUI("Canvas");
        canvas->AddComponent<UI::Canvas>();
        popoverObject = &SceneObject::CreateUI("Popover", canvas);
        // The popover stays inactive while its parts are wired up, so Show is what first brings it
        // to life, with panel, arrow and button already assigned.
        popoverObject->SetActive(false);
        Stretch(*popoverObject->GetUIRect());
        group = &popoverObject->AddComponent<UI::GroupAlpha>();
        SceneObject& panelObject = SceneObject::CreateUI("Panel", popoverObject);
        panelObject.GetUIRect()->SetSizeDelta({200, 100});
        SceneObject& arrowObject = SceneObject::CreateUI("Arrow", &panelObject);
        arrowObject.GetUIRect()->SetSizeDelta({20, 10});
        SceneObject& background = SceneObject::CreateUI("Background", popoverObject);
        popover = &popoverObject->AddComponent<TextPopover>();
        popover->panel = panelObject.GetUIRect();
        popover->arrow = arrowObject.GetUIRect();
        popover->backgroundButton = &background.AddComponent<UI::Button>();
        UI::LayoutRebuilder::RebuildAll();
    }
    void TearDown() override { Engine::ResetForTests(); }

    // Anchors at both corners with a zero size delta make the rect exactly as large as its parent,
    // whatever size that has.
    static void Stretch(UIRect& r) {
        r.SetAnchors({0, 0}, {1, 1});
        r.SetSizeDelta({0, 0});
    }

    // The anchor has no size, so its centre is also its edge and the expected panel offsets
    // contain no anchor extent. Each call adds another object to the canvas, which lasts until the
    // engine is reset.
    UIRect& Anchor(Vector2 centre) {
        UIRect& r = *SceneObject::CreateUI("Anchor", canvas).GetUIRect();
        r.SetSizeDelta({0, 0});
        r.SetAnchoredPosition(centre);
        return r;
    }

    // The popover covers the canvas, so the panel's local position can be compared with the root
    // space coordinates given above.
    Vector2 PanelPosition() const { return popover->Panel()->LocalPosition().XY(); }

    SceneObject* canvas = nullptr;
    SceneObject* popoverObject = nullptr;
    UI::GroupAlpha* group = nullptr;
    TextPopover* popover = nullptr;
};

TEST_F(PopoverTest, ChoosesTheSideAndLeansTowardTheMiddle) {
    struct Case {
        const char* name;
        Vector2 anchor;
        bool preferBelow;
        AnchoredPopoverHorizontalPlacement placement;
        float panelWidth, panelHeight;
        Vector2 expected;
        float arrowScaleY;
    };
    using P = AnchoredPopoverHorizontalPlacement;
    // The expected centres follow from half the panel, the 10 unit arrow and a margin of 16. Above
    // an anchor at y 0 the centre is 0 + 10 + 50 = 60. The 500 high panel stops at -400 + 16 + 250
    // = -134. Centred on x 150 it stops at 200 - 16 - 100 = 84, while leaning inward gives 150 -
    // 100 = 50. A negative arrow scale means the arrow is flipped because the panel lies below.
    const Case cases[] = {
        // Fits on both sides: above by default, one arrow height (10) away; below when preferred.
        {"default above", {0, 0}, false, P::TowardBoundsCenter, 200, 100, {0, 60}, 1},
        {"preferred below", {0, 0}, true, P::TowardBoundsCenter, 200, 100, {0, -60}, -1},
        // Fits on neither side with equal room: below, clamped into the bounds.
        {"tie goes below", {0, 0}, false, P::TowardBoundsCenter, 200, 500, {0, -134}, -1},
        // Right half: the panel's right edge at the anchor's centre.
        {"right half", {150, 0}, false, P::TowardBoundsCenter, 200, 100, {50, 60}, 1},
        {"left half", {-150, 0}, false, P::TowardBoundsCenter, 200, 100, {-50, 60}, 1},
        {"centred on anchor", {150, 0}, false, P::CenterOnAnchor, 200, 100, {84, 60}, 1},
        // Wider than the bounds minus the margins: centred in the bounds.
        {"too wide", {150, 0}, false, P::TowardBoundsCenter, 500, 100, {0, 60}, 1},
        {"near the top goes below", {0, 350}, false, P::TowardBoundsCenter, 200, 100, {0, 290}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popover->preferBelow = c.preferBelow;
        popover->horizontalPlacement = c.placement;
        popover->Panel()->SetSizeDelta({c.panelWidth, c.panelHeight});
        // The popover is not hidden between cases, so from the second case on Show also has to
        // move one that is already visible to a new anchor.
        popover->Show(Anchor(c.anchor));
        Engine::FrameLoop::StepFrames(3, 0.1); // past the scale-in, which scales the root space too
        EXPECT_NEAR(PanelPosition().x, c.expected.x, 1e-3);
        EXPECT_NEAR(PanelPosition().y, c.expected.y, 1e-3);
        EXPECT_FLOAT_EQ(popover->Arrow()->LocalScale().y, c.arrowScaleY);
    }
}

TEST_F(PopoverTest, ArrowStandsOnThePanelEdgeFacingTheAnchor) {
    popover->Show(Anchor({150, 0})); // panel centre x 50, above
    Engine::FrameLoop::StepFrames(3, 0.1);
    UIRect& arrow = *popover->Arrow();
    // In panel space the anchor lies at 150 - 50 = 100, right on the panel's edge; half the
    // arrow's 20 width brings that back to 90.
    EXPECT_NEAR(arrow.LocalPosition().x, 90, 1e-3); // clamped a pivot's width inside the panel's right edge
    // The panel's lower edge is at -50, and the centre of the 10 high arrow hangs half its height
    // below it.
    EXPECT_NEAR(arrow.LocalPosition().y, -55, 1e-3);
}

TEST_F(PopoverTest, FitsThePanelWidthIntoTheBounds) {
    struct Case {
        float boundsWidth;
        float expected;
    };
    // The margin of 16 is taken off both sides: 300 - 32 = 268. For 20 the result would be -12, so
    // the width stops at 1 and never becomes zero or negative.
    const Case cases[] = {{300, 268}, {20, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boundsWidth);
        SceneObject& boundsObject = SceneObject::CreateUI("Bounds", canvas);
        boundsObject.GetUIRect()->SetSizeDelta({c.boundsWidth, 600});
        SceneObject& root = SceneObject::CreateUI("Root", &boundsObject);
        Stretch(*root.GetUIRect());
        SceneObject& panel = SceneObject::CreateUI("Panel", &root);
        panel.GetUIRect()->SetSizeDelta({200, 100});
        AnchoredPopoverPositioner positioner;
        AnchoredPopoverPlacement placement;
        AnchoredPopoverPositionSettings settings(
            16, 0, false, AnchoredPopoverHorizontalPlacement::TowardBoundsCenter, false, true, 400);
        ASSERT_TRUE(positioner.Reposition(root.GetUIRect(), boundsObject.GetUIRect(), panel.GetUIRect(),
                                          nullptr, &Anchor({0, 0}), settings, placement));
        EXPECT_FLOAT_EQ(panel.GetUIRect()->GetRect().width, c.expected);
        EXPECT_FLOAT_EQ(placement.PanelWidth, c.expected);
    }
    AnchoredPopoverPlacement placement;
    AnchoredPopoverPositioner positioner;
    // Without any rects, Reposition reports failure instead of touching them, even when the
    // settings hold negative distances.
    EXPECT_FALSE(positioner.Reposition(nullptr, nullptr, nullptr, nullptr, nullptr,
                                       AnchoredPopoverPositionSettings(-5, -5, false, {}, false), placement));
}

TEST_F(PopoverTest, ShowsAndHidesWithAnUnscaledFade) {
    // With the time scale at 0 any tween on scaled time would stand still, so progress below
    // proves that the fade runs on unscaled time.
    Engine::Time::SetTimeScale(0); // paused game
    popover->Show(Anchor({0, 0}));
    EXPECT_TRUE(popover->IsVisible());
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(popoverObject->GetTransform().LocalScale().x, 0.9f);
    Engine::FrameLoop::StepFrames(2, 0.1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    Engine::FrameLoop::Step(0.1);
    EXPECT_FLOAT_EQ(popoverObject->GetTransform().LocalScale().x, 1);

    popover->BackgroundButton()->onClick.Raise();
    // Half the alpha is gone after 0.06 s, so hiding takes 0.12 s. The popover still counts as
    // visible during the fade and is hidden after 0.18 s in total.
    Engine::FrameLoop::Step(0.06);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4);
    EXPECT_TRUE(popover->IsVisible());
    Engine::FrameLoop::StepFrames(2, 0.06);
    EXPECT_FALSE(popover->IsVisible());

    popover->Hide(); // inactive: nothing
    EXPECT_FALSE(popover->IsVisible());
}

TEST_F(PopoverTest, PopoverFollowsAMovingAnchor) {
    UIRect& anchor = Anchor({0, 0});
    popover->Show(anchor);
    Engine::FrameLoop::StepFrames(3, 0.1);
    anchor.SetAnchoredPosition({0, -100});
    // A single frame without another Show is enough: the panel keeps its place above the anchor,
    // at -100 + 60 = -40.
    Engine::FrameLoop::Step(0.016);
    EXPECT_NEAR(PanelPosition().y, -40, 1e-3);
}

TEST_F(PopoverTest, TextPopoverHidesBlankParts) {
    SceneObject& title = SceneObject::CreateUI("Title", &popover->Panel()->Object());
    SceneObject& body = SceneObject::CreateUI("Body", &popover->Panel()->Object());
    popover->titleText = &title.AddComponent<UI::Text>();
    popover->bodyText = &body.AddComponent<UI::Text>();
    // Two spaces count as blank, so the body object is switched off rather than left as an empty
    // line.
    popover->Show("Gems", "  ", Anchor({0, 0}));
    EXPECT_EQ(popover->TitleText()->text(), "Gems");
    EXPECT_TRUE(title.ActiveSelf());
    EXPECT_FALSE(body.ActiveSelf());
}

} // namespace
