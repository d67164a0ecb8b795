/*
 * Checks an animator that runs a caller's layout change, then moves the rows from their old places
 * and sizes to the new ones. The callback runs inside AnimateLayoutChange; the rows are then put
 * back, and the layout group stays off until the motion ends, or else it would place them itself.
 * Disabling the animator or starting another change finishes the running motion first. When
 * nothing can or need move, the change stands at once and no sequence runs.
 */
#include "vantelle/Runtime/Modules/Tools/LayoutTransitionAnimator.h"

#include <vector>

#include "platform/Core/Errors.h"
#include "platform/Engine/SceneObject.h"
#include "platform/UI/LayoutGroup.h"
#include "platform/UI/LayoutRebuilder.h"
#include "tests/vantelle/Runtime/Modules/Transitions/FrameFixture.h"

namespace VantelleModuleTests {
namespace {

using namespace Platform;
using Engine::SceneObject;
using Engine::UIRect;
using Engine::Vector2;
using Marrowfen::Vantelle::Core::LayoutTransitionAnimator;

// A vertical list of three rows of 100 x 100.
class LayoutTransitionAnimatorTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        list = &SceneObject::CreateUI("List");
        list->GetUIRect()->SetSizeDelta({200, 600});
        group = &list->AddComponent<UI::VerticalLayoutGroup>();
        group->childForceExpandHeight = false;
        group->childForceExpandWidth = false;
        // AppliesAtOnceWhenItCannotAnimate calls SetUp again on the same fixture, and without this
        // rows[0] to rows[2] would still point into the earlier list.
        rows.clear();
        for (int i = 0; i < 3; ++i)
            rows.push_back(SceneObject::CreateUI("Row" + std::to_string(i), list).GetUIRect());
        // Gives the rows their places now, so that tests can read the old positions before the
        // change.
        UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*list->GetUIRect());
        animator = &list->AddComponent<LayoutTransitionAnimator>();
    }
    float Y(int row) const { return rows[row]->AnchoredPosition().y; }
    // The change under test: the first row goes away, the second grows to 150.
    void Change() {
        // With rows packed from the top without gaps, row 1's centre goes from 150 to 75 below the
        // top edge, and row 2's from 250 to 200.
        rows[0]->Object().SetActive(false);
        rows[1]->SetSizeDelta({100, 150});
    }

    SceneObject* list = nullptr;
    UI::VerticalLayoutGroup* group = nullptr;
    std::vector<UIRect*> rows;
    LayoutTransitionAnimator* animator = nullptr;
};

TEST_F(LayoutTransitionAnimatorTest, ChildrenMoveFromOldToNewLayoutWithGroupOffMeanwhile) {
    EXPECT_EQ(animator->layoutGroup.Get(), group) << "the group on the same object";
    const float oldY1 = Y(1);
    const float oldY2 = Y(2);
    animator->AnimateLayoutChange([this] { Change(); });
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_FALSE(group->Enabled());
    EXPECT_EQ(Y(1), oldY1) << "put back where it stood";
    EXPECT_EQ(rows[1]->SizeDelta(), Vector2(100, 100));

    Frames(10);
    EXPECT_NE(Y(1), oldY1);
    EXPECT_GT(rows[1]->SizeDelta().y, 100);
    EXPECT_LT(rows[1]->SizeDelta().y, 150);

    Seconds(0.35);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_TRUE(group->Enabled());
    const float animatedY1 = Y(1);
    const float animatedY2 = Y(2);
    // A rebuild by the group must not shift anything, or the rows would jump at the first layout
    // pass after the animation.
    UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*list->GetUIRect());
    EXPECT_FLOAT_EQ(Y(1), animatedY1) << "ends exactly on the new layout";
    EXPECT_FLOAT_EQ(Y(2), animatedY2);
    EXPECT_NE(Y(2), oldY2);
    EXPECT_EQ(rows[1]->SizeDelta(), Vector2(100, 150));
}

TEST_F(LayoutTransitionAnimatorTest, AppliesAtOnceWhenItCannotAnimate) {
    struct Case {
        const char* name;
        bool componentEnabled;
        float duration;
        bool groupEnabled;
    };
    const Case cases[] = {{"component disabled", false, 0.35f, true},
                          {"zero duration", true, 0, true},
                          {"group disabled", true, 0.35f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp(); // a fresh list for each case
        animator->SetEnabled(c.componentEnabled);
        animator->duration = c.duration;
        group->SetEnabled(c.groupEnabled);
        bool called = false;
        animator->AnimateLayoutChange([&] {
            called = true;
            Change();
        });
        EXPECT_TRUE(called);
        EXPECT_FALSE(animator->IsPlaying());
        // The group is left as the case set it, so one that was off is not switched on.
        EXPECT_EQ(group->Enabled(), c.groupEnabled);
        EXPECT_EQ(rows[1]->SizeDelta(), Vector2(100, 150));
        // Pairs with the SetUp in the loop; gtest still calls TearDown itself after the body.
        TearDown();
    }
}

TEST_F(LayoutTransitionAnimatorTest, SecondChangeSnapsRunningOneThenStartsFromThere) {
    animator->AnimateLayoutChange([this] { Change(); });
    Frames(5);
    ASSERT_TRUE(animator->IsPlaying());

    float y1AtSecondStart = 0;
    bool groupWasOn = false;
    // The callback runs before the call returns, so the locals captured by reference are filled in
    // for the checks below.
    animator->AnimateLayoutChange([&] {
        groupWasOn = group->Enabled();
        y1AtSecondStart = Y(1);
        // Without this size change the old and new layouts would be equal and no second sequence
        // would start.
        rows[2]->SetSizeDelta({100, 50});
    });
    EXPECT_TRUE(groupWasOn) << "the running one re-enabled the group first";
    EXPECT_EQ(rows[1]->SizeDelta(), Vector2(100, 150)) << "snapped to its target";
    EXPECT_EQ(Y(1), y1AtSecondStart);
    EXPECT_TRUE(animator->IsPlaying()) << "row 2 changed size";
    Seconds(0.35);
    EXPECT_EQ(rows[2]->SizeDelta(), Vector2(100, 50));
    EXPECT_TRUE(group->Enabled());
}

TEST_F(LayoutTransitionAnimatorTest, ChangeThatMovesNothingRunsNoSequence) {
    animator->AnimateLayoutChange([] {});
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_TRUE(group->Enabled());
}

TEST_F(LayoutTransitionAnimatorTest, DisablingMidAnimationSnapsToTargetsAndRestoresGroup) {
    animator->AnimateLayoutChange([this] { Change(); });
    Frames(3);
    animator->SetEnabled(false);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_TRUE(group->Enabled());
    EXPECT_EQ(rows[1]->SizeDelta(), Vector2(100, 150));
}

TEST_F(LayoutTransitionAnimatorTest, MissingCallbackIsRefused) {
    EXPECT_THROW(animator->AnimateLayoutChange(nullptr), ArgumentNullError);
    animator->duration = -1;
    // Raises the negative duration to 0, the value with which a change is applied at once.
    animator->OnValidate();
    EXPECT_EQ(animator->duration, 0);
}

} // namespace
} // namespace VantelleModuleTests
