/*
 * Checks how a set of rewards is laid out in centred rows and how the presenter and the preview
 * popover use that layout. The first test calls the pure size calculation; the presenter tests
 * then pass entries to Present and look up the created objects by name among its children. The
 * popover test puts the same presenter inside a panel, where the parent's width limits the
 * columns. Expected positions are measured from the centre of the composition.
 */
#include <gtest/gtest.h>

#include "platform/Core/Log.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Template.h"
#include "platform/UI/Canvas.h"
#include "vantelle/Runtime/Modules/Popovers/RewardCompositionItemView.h"
#include "vantelle/Runtime/Modules/Popovers/RewardCompositionPresenter.h"
#include "vantelle/Runtime/Modules/Popovers/RewardPreviewPopover.h"
#include "vantelle/Runtime/Modules/ResourceView/IResourceView.h"

namespace {

using namespace Platform;
using namespace Marrowfen::Vantelle::Rewards;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;

// Items are 150 x 150, separators 48 x 100, gaps 16 and the widest row 1048, so a test varies just
// the count, the separator mode and the items per row.
RewardCompositionLayoutResult
Defaults(int count, RewardCompositionSeparatorMode mode = RewardCompositionSeparatorMode::None,
         int perRow = 0) {
    return RewardCompositionLayout::Calculate(count, {150, 150}, {48, 100}, std::nullopt, {150, 150}, 1048,
                                              16, 16, mode, perRow);
}

TEST(RewardCompositionLayoutTest, GrowsARowThenWraps) {
    struct Case {
        int count;
        RewardCompositionSeparatorMode mode;
        int perRow;
        RewardCompositionLayoutResult expected;
    };
    using M = RewardCompositionSeparatorMode;
    // Six items take 6 * 150 + 5 * 16 = 980; a seventh would need 1146, more than 1048, and wraps,
    // giving a height of 2 * 150 + 16 = 316. Separators replace the gaps: 3 * 150 + 2 * 48 = 546.
    // A single item has no neighbour and so no separator, even in that mode. No items still leave
    // a 150 x 150 size beside the empty content.
    const Case cases[] = {
        {0, M::None, 0, {{150, 150}, {0, 0}, 0, 0, false}},
        {1, M::None, 0, {{150, 150}, {150, 150}, 1, 1, false}},
        {6, M::None, 0, {{980, 150}, {980, 150}, 6, 1, false}},
        {7, M::None, 0, {{980, 316}, {980, 316}, 6, 2, false}},
        {13, M::None, 0, {{980, 482}, {980, 482}, 6, 3, false}},
        {3, M::BetweenItems, 0, {{546, 150}, {546, 150}, 3, 1, true}},
        {1, M::BetweenItems, 0, {{150, 150}, {150, 150}, 1, 1, false}},
        {5, M::None, 2, {{316, 482}, {316, 482}, 2, 3, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.count << " items, mode " << int(c.mode) << ", per row " << c.perRow);
        EXPECT_EQ(Defaults(c.count, c.mode, c.perRow), c.expected);
    }
    // One item wider than the maximum overflows: the width stays at the maximum.
    auto wide = RewardCompositionLayout::Calculate(1, {2000, 100}, {}, std::nullopt, {0, 0}, 1048, 0, 0,
                                                   RewardCompositionSeparatorMode::None);
    EXPECT_FLOAT_EQ(wide.ContainerSize.x, 1048);
    EXPECT_FLOAT_EQ(wide.ContentSize.x, 2000);
}

// Stands in for an amount display and records whether its text was switched on or off. The flag
// starts as true, so reading false proves that the presenter called SetTextVisible.
class AmountText : public Engine::Component, public Marrowfen::Vantelle::ResourceView::IResourceView {
public:
    int Value() const override { return 0; }
    void SetValue(int) override {}
    int MaxValue() const override { return 0; }
    void SetMaxValue(int) override {}
    bool IsFilled() const override { return false; }
    void SetTextVisible(bool visible) override { textVisible = visible; }
    bool textVisible = true;
};

class RewardCompositionPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderrEnabled(false);
        Engine::ResetForTests();
        stash = &SceneObject::Create("Templates");
        stash->SetActive(false);
        SceneObject& canvas = SceneObject::CreateUI("Canvas");
        canvas.AddComponent<UI::Canvas>();
        presenterObject = &SceneObject::CreateUI("Composition", &canvas);
        presenter = &presenterObject->AddComponent<RewardCompositionPresenter>();
        // The prefab is itself an instance of a template, and the presenter copies it again, which
        // is why the tests look for names ending in two "(Clone)" parts.
        presenter->rewardItemPrefab = Engine::Instantiate(
            Engine::Template{"Item", [](SceneObject& o) { o.AddComponent<AmountText>(); }, true}, stash);
        presenter->separatorPrefab =
            Engine::Instantiate(Engine::Template{"Separator", [](SceneObject&) {}, true}, stash);
    }
    void TearDown() override { Engine::ResetForTests(); }

    static std::vector<std::optional<RewardEntry>> Entries(int count) {
        std::vector<std::optional<RewardEntry>> out;
        for (int i = 0; i < count; ++i)
            out.emplace_back(RewardEntry("gems", 10));
        return out;
    }
    // Compares the exact name among direct children and keeps their order, so an index in the
    // result is the position within the composition.
    std::vector<SceneObject*> Named(const std::string& name) const {
        std::vector<SceneObject*> out;
        for (SceneObject* child : presenterObject->Children())
            if (child->Name() == name)
                out.push_back(child);
        return out;
    }

    SceneObject* stash = nullptr;
    SceneObject* presenterObject = nullptr;
    RewardCompositionPresenter* presenter = nullptr;
};

TEST_F(RewardCompositionPresenterTest, CentresEveryRowOfTheGrid) {
    auto layout = presenter->Present(Entries(7));
    EXPECT_EQ(layout.RowCount, 2);
    EXPECT_EQ(presenterObject->GetUIRect()->SizeDelta(), Vector2(980, 316));
    auto items = Named("Item(Clone)(Clone)");
    ASSERT_EQ(items.size(), 7u);
    // The row is 980 wide, so the first centre is at -490 + 75 = -415; the two rows sit (150 + 16)
    // / 2 = 83 above and below the middle.
    EXPECT_EQ(items[0]->GetUIRect()->AnchoredPosition(), Vector2(-415, 83));
    EXPECT_EQ(items[5]->GetUIRect()->AnchoredPosition(), Vector2(415, 83));
    // The seventh item is alone in its row and is centred there, not aligned with the first
    // column.
    EXPECT_EQ(items[6]->GetUIRect()->AnchoredPosition(), Vector2(0, -83));
    EXPECT_EQ(items[6]->GetUIRect()->SizeDelta(), Vector2(150, 150));

    // Presenting again replaces the items.
    presenter->Present(Entries(1));
    Engine::FrameLoop::Step(0.016);
    EXPECT_EQ(Named("Item(Clone)(Clone)").size(), 1u);
}

TEST_F(RewardCompositionPresenterTest, PlacesSeparatorsBetweenNeighbours) {
    presenter->separatorMode = RewardCompositionSeparatorMode::BetweenItems;
    presenter->Present(Entries(3));
    auto items = Named("Item(Clone)(Clone)");
    auto separators = Named("Separator(Clone)(Clone)");
    ASSERT_EQ(items.size(), 3u);
    ASSERT_EQ(separators.size(), 2u);
    // The content is 546 wide: the first item is centred at -273 + 75 = -198, and the separator
    // after it at -273 + 150 + 24 = -99.
    EXPECT_EQ(items[0]->GetUIRect()->AnchoredPosition().x, -198);
    EXPECT_EQ(separators[0]->GetUIRect()->AnchoredPosition().x, -99);
    EXPECT_EQ(separators[0]->GetUIRect()->SizeDelta(), Vector2(48, 100));
    EXPECT_EQ(items[2]->GetUIRect()->AnchoredPosition().x, 198);
}

TEST_F(RewardCompositionPresenterTest, ShrinksItemsWhenTheRowsExceedTheLimit) {
    // At 150 the 13 items need three rows of up to six. Allowing 100 lets nine fit side by side,
    // which brings them down to two rows.
    presenter->minimumRewardItemSize = {100, 100};
    presenter->Present(Entries(13));
    EXPECT_EQ(presenter->CurrentRewardItemSize(), Vector2(100, 100));
    EXPECT_EQ(presenter->CurrentLayout().ColumnCount, 9); // (16 + 1048) / 116 = 9.2
    EXPECT_EQ(presenter->CurrentLayout().RowCount, 2);
}

TEST_F(RewardCompositionPresenterTest, AmountTextShowsOnlyForMoreThanAPlainUnit) {
    struct Case {
        RewardEntry entry;
        bool textVisible;
    };
    // An amount of 1 without a duration says nothing beyond the icon, so its text is hidden. A
    // duration shows the text even when the amount is 1.
    const Case cases[] = {
        {RewardEntry("gems", 1), false},
        {RewardEntry("gems", 2), true},
        {RewardEntry("boost", 1, std::chrono::seconds(60)), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.Amount);
        // The empty entry must produce no item. The count is read before a frame runs, so nothing
        // extra from the previous case may remain once Present returns.
        presenter->Present({c.entry, std::nullopt});
        auto items = Named("Item(Clone)(Clone)");
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0]->GetComponent<AmountText>()->textVisible, c.textVisible);
        Engine::FrameLoop::Step(0.016);
    }
}

TEST_F(RewardCompositionPresenterTest, PreviewPopoverFitsTheCompositionIntoItsParent) {
    SceneObject& bounds = SceneObject::CreateUI("Bounds", presenterObject->Parent());
    bounds.GetUIRect()->SetSizeDelta({400, 800});
    SceneObject& popoverObject = SceneObject::CreateUI("Preview", &bounds);
    popoverObject.SetActive(false);
    SceneObject& panel = SceneObject::CreateUI("Panel", &popoverObject);
    // The arrow is created before the presenter moves into the panel, which makes it child 0 when
    // it is looked up below.
    SceneObject::CreateUI("Arrow", &panel);
    presenterObject->SetParent(&panel, false);
    auto& popover = popoverObject.AddComponent<RewardPreviewPopover>();
    popover.panel = panel.GetUIRect();
    popover.arrow = panel.GetChild(0)->GetUIRect();
    // Without a presenter the popover has to report an empty layout rather than fail.
    EXPECT_EQ(popover.CurrentLayout(), RewardCompositionLayoutResult{});
    popover.compositionPresenter = presenter;
    SceneObject& anchor = SceneObject::CreateUI("Anchor", &bounds);

    popover.Show(Entries(3), *anchor.GetUIRect());
    EXPECT_TRUE(popover.IsVisible());
    // The 400 wide bounds lose a margin of 16 on each side, which leaves 368. Two columns fit, so
    // the third item wraps.
    EXPECT_EQ(popover.CurrentLayout().ColumnCount, 2); // (16 + 368) / 166 = 2.3
    EXPECT_EQ(popover.CurrentLayout().RowCount, 2);
}

TEST(RewardCompositionItemViewTest, ScalesTheVisualToFitTheItem) {
    // The smaller of the two ratios wins, here 100 / 150 against 150 / 150, so the visual fits
    // both ways. A zero side in either size gives a scale of 1, which avoids a zero scale and a
    // division by zero.
    EXPECT_FLOAT_EQ(RewardCompositionItemView::CalculateVisualScale({100, 150}, {150, 150}), 100.0f / 150);
    EXPECT_FLOAT_EQ(RewardCompositionItemView::CalculateVisualScale({100, 0}, {150, 150}), 1);
    EXPECT_FLOAT_EQ(RewardCompositionItemView::CalculateVisualScale({100, 100}, {0, 150}), 1);
}

} // namespace
