/*
 * Exercises a virtualized vertical list: layout, the range of rows it keeps alive, reloads,
 * pooling, scrolling and failure messages. A test sets the list's public fields and then calls
 * Initialize, which lays the rows out and realizes the first of them. Later steps move the scroll
 * offset or change the row count, and the results are read back through the list's indices, the
 * children of the content and an event log. The usual numbers follow from rows 100 units high in a
 * viewport of 500, with up to two more rows realized on either side of the visible ones.
 */
#include <limits>

#include "platform/Engine/Application.h"
#include "tests/vantelle/Runtime/Modules/ScrollView/ListFixture.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewDataSource.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewHeightProvider.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewItemIdProvider.h"

namespace ListTests {
namespace {

using Marrowfen::Vantelle::ScrollView::IScrollViewDataSource;
using Marrowfen::Vantelle::ScrollView::IScrollViewHeightProvider;
using Marrowfen::Vantelle::ScrollView::IScrollViewItemIdProvider;
using Marrowfen::Vantelle::ScrollView::ScrollViewChange;
using Marrowfen::Vantelle::ScrollView::VirtualizedScrollAlignment;
using Marrowfen::Vantelle::ScrollView::VirtualizedScrollReloadMode;

// Supplies row heights from a plain vector. at() throws std::out_of_range when the list asks for a
// row beyond the values, so a wrong index fails the test instead of reading stray memory.
struct Heights : IScrollViewHeightProvider {
    std::vector<float> values;
    float GetHeight(int index) override { return values.at(index); }
};

// Rows with ids, so that a reload can find a moved row again.
struct IdRows : IScrollViewDataSource, IScrollViewItemIdProvider {
    // The position in this vector is the row index and its size is the row count, so inserting ids
    // at the front moves the rows behind them. An empty string stands for a row without an id, and
    // several rows may have one.
    std::vector<std::string> ids;
    int Count() const override { return static_cast<int>(ids.size()); }
    void Bind(SceneObject& item, int index) override { item.GetComponent<RowProbe>()->Bound(index); }
    std::string GetItemId(int index) override { return ids.at(index); }
};

// Builds consecutive ids: Ids(3, 100) gives row100, row101 and row102. When adding to existing
// rows, choose a firstNumber past the ids in use, since the list refuses duplicates.
std::vector<std::string> Ids(int count, int firstNumber = 0) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i)
        out.push_back("row" + std::to_string(firstNumber + i));
    return out;
}

class VirtualizedScrollViewTest : public ListFixture {
protected:
    // Starts the list in single-prefab mode with equal rows, so that without spacing row i starts
    // at topPadding + 100 * i. The template has to be set before Initialize, which throws without
    // one, and tests set their paddings before calling this.
    void InitRows(int count) {
        list->itemPrefab = MakeRowTemplate("Row");
        list->itemHeight = 100;
        list->Initialize(count, Populate());
    }
};

TEST_F(VirtualizedScrollViewTest, LaysRowsOutWithSpacingAndPaddings) {
    Heights heights;
    heights.values = {50, 60, 70};
    list->spacing = 10;
    list->topPadding = 5;
    list->bottomPadding = 7;
    auto row = MakeRowTemplate("Row");
    list->Initialize(
        3, Populate(), [](int) { return std::string("row"); }, [row](const std::string&) { return row; },
        &heights);

    // Paddings, heights and the two gaps between rows add up: 5 + 180 + 20 + 7 = 212. No spacing
    // follows the last row.
    EXPECT_FLOAT_EQ(list->ContentHeight(), 212);
    EXPECT_FLOAT_EQ(content->GetUIRect()->SizeDelta().y, 212);
    // A row starts after the top padding, the earlier rows and their gaps: 5, then 5 + 50 + 10 =
    // 65, then 65 + 60 + 10 = 135. The expected position is negated because y grows upwards while
    // the rows run downwards.
    const float starts[] = {5, 65, 135};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        SceneObject* item = nullptr;
        ASSERT_TRUE(list->TryGetActiveItem(i, item));
        EXPECT_FLOAT_EQ(item->GetUIRect()->AnchoredPosition().y, -starts[i]);
        EXPECT_FLOAT_EQ(item->GetUIRect()->SizeDelta().y, heights.values[i]);
    }
}

TEST_F(VirtualizedScrollViewTest, EmptyListRealizesNothingAndCountsAsAtTheEnd) {
    list->topPadding = 4;
    list->bottomPadding = 6;
    InitRows(0);
    EXPECT_FLOAT_EQ(list->ContentHeight(), 10);
    EXPECT_EQ(list->ActiveItemCount(), 0);
    EXPECT_EQ(list->FirstVisibleIndex(), -1);
    EXPECT_EQ(list->LastVisibleIndex(), -1);
    EXPECT_EQ(list->FirstRealizedIndex(), -1);
    EXPECT_EQ(list->LastRealizedIndex(), -1);
    // Index 3 does not exist in an empty list; the call has to leave the offset alone rather than
    // throw.
    list->ScrollToIndex(3);
    EXPECT_FLOAT_EQ(Offset(), 0);

    // At the end, so a keep-end reload pins the new, longer list to its end.
    list->UpdateItemCount(20);
    EXPECT_FLOAT_EQ(Offset(), 2000 + 10 - 500);
}

TEST_F(VirtualizedScrollViewTest, VisibleRangeExcludesRowsTouchingTheViewportEdges) {
    InitRows(100);
    struct Case {
        float offset;
        int firstVisible, lastVisible, firstRealized, lastRealized;
    };
    // A viewport at offset o covers o to o + 500. At 1030 it cuts rows 10 and 15, so both are
    // visible, and two more rows on either side make 8..17 realized. At 0 and 9500 that margin is
    // cut off at the ends of the list.
    const Case cases[] = {
        {1000, 10, 14, 8, 16}, // row 9 ends at 1000, row 15 starts at 1500: neither is visible
        {1030, 10, 15, 8, 17},
        {0, 0, 4, 0, 6},
        {9500, 95, 99, 93, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        // The last argument shifts the row's start within the viewport, so -c.offset puts row 0
        // that far above the top edge and the scroll offset becomes c.offset.
        list->ScrollToIndex(0, VirtualizedScrollAlignment::Start, -c.offset);
        EXPECT_FLOAT_EQ(Offset(), c.offset);
        EXPECT_EQ(list->FirstVisibleIndex(), c.firstVisible);
        EXPECT_EQ(list->LastVisibleIndex(), c.lastVisible);
        EXPECT_EQ(list->FirstRealizedIndex(), c.firstRealized);
        EXPECT_EQ(list->LastRealizedIndex(), c.lastRealized);
        EXPECT_EQ(RealizedIndices(), Range(c.firstRealized, c.lastRealized));
    }
}

TEST_F(VirtualizedScrollViewTest, ScrollEventsRealizeRowsAndReuseThemFromThePool) {
    InitRows(100);
    Engine::FrameLoop::Step(1.0 / 60);
    // Moves the content directly, without a call to the list, as dragging would; the range is
    // checked after a frame step, which gives the list the chance to notice.
    content->GetUIRect()->SetAnchoredPosition({0, 1030});
    Engine::FrameLoop::Step(1.0 / 60);
    EXPECT_EQ(RealizedIndices(), Range(8, 17));
    // Rows 0..6 went back to the pool before rows 8..17 were made, so most were reused.
    EXPECT_EQ(content->ChildCount(), 10u);

    // Less than a row further: the same realized range, nothing created or recycled.
    log->Clear();
    content->GetUIRect()->SetAnchoredPosition({0, 1060});
    Engine::FrameLoop::Step(1.0 / 60);
    EXPECT_EQ(list->FirstVisibleIndex(), 10);
    EXPECT_EQ(list->LastVisibleIndex(), 15);
    EXPECT_EQ(log->binds + log->recycles, 0);
}

TEST_F(VirtualizedScrollViewTest, ZeroHeightViewportShowsTheFirstRowOnly) {
    scrollObject->GetUIRect()->SetSizeDelta({400, 0});
    InitRows(10);
    // Row 0 counts as visible although the viewport has no height, so a filled list is not
    // mistaken for an empty one. The two rows of margin after it give 0..2.
    EXPECT_EQ(list->FirstVisibleIndex(), 0);
    EXPECT_EQ(list->LastVisibleIndex(), 0);
    EXPECT_EQ(RealizedIndices(), Range(0, 2));
}

TEST_F(VirtualizedScrollViewTest, ReloadKeepsTheAnchorRowUnderTheTopEdge) {
    struct Case {
        const char* name;
        bool withIds;
        float expectedOffset;
    };
    // Three rows are inserted at the front while the top edge is 30 units into row 10.
    const Case cases[] = {
        {"a row with an id follows its id", true, 1330},
        {"a row without an id keeps its index", false, 1030},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IdRows rows;
        rows.ids = Ids(50);
        if (!c.withIds)
            std::fill(rows.ids.begin(), rows.ids.end(), std::string());
        list->itemPrefab = MakeRowTemplate("Row");
        list->Initialize(&rows);
        list->ScrollToIndex(10, VirtualizedScrollAlignment::Start, -30);
        ASSERT_FLOAT_EQ(Offset(), 1030);

        // The new ids start at row100 to stay clear of row0 to row49. In the other case three
        // empty strings are inserted, which do not count as duplicates.
        std::vector<std::string> grown = c.withIds ? Ids(3, 100) : std::vector<std::string>(3);
        grown.insert(grown.end(), rows.ids.begin(), rows.ids.end());
        rows.ids = grown;
        // The source already holds the new rows here, so the list can no longer ask it for the
        // anchor's old id and has to have kept that id itself.
        list->ReloadData(rows.Count());
        EXPECT_FLOAT_EQ(Offset(), c.expectedOffset);
    }
}

TEST_F(VirtualizedScrollViewTest, KeepEndReloadPinsOnlyAListThatIsAtItsEnd) {
    struct Case {
        float distanceFromEnd;
        float expectedOffset;
    };
    // 20 rows: maximum 1500. Growing to 30 rows: maximum 2500.
    const Case cases[] = {{0, 2500}, {1, 2500}, {2, 1498}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distanceFromEnd);
        InitRows(20);
        list->ScrollToIndex(0, VirtualizedScrollAlignment::Start, -(1500 - c.distanceFromEnd));
        list->ReloadData(30, VirtualizedScrollReloadMode::KeepEndIfAtEnd);
        EXPECT_FLOAT_EQ(Offset(), c.expectedOffset);
    }
    // The count stays at 30 here, so the mode alone takes the list back to the start.
    list->ReloadData(30, VirtualizedScrollReloadMode::ResetToStart);
    EXPECT_FLOAT_EQ(Offset(), 0);
}

TEST_F(VirtualizedScrollViewTest, ItemsChangeRebindsRealizedRowsOfItsRangeInOrder) {
    InitRows(100);
    list->ScrollToIndex(0, VirtualizedScrollAlignment::Start, -1000); // realized 8..16
    log->Clear();

    // Items(14, 10) names rows 14 to 23, of which 14, 15 and 16 are realized; the others have no
    // item to bind. A row is recycled right before it is bound again, so its old binding ends
    // before the new one begins.
    list->ApplyChange(ScrollViewChange::Items(14, 10), 100);
    EXPECT_EQ(log->events, (std::vector<std::string>{"recycle 14", "bind 14", "recycle 15", "bind 15",
                                                     "recycle 16", "bind 16"}));

    // A change of count reloads with the change's mode instead.
    log->Clear();
    // 101 differs from the list's 100 rows, so the range no longer matters and the nine realized
    // rows 8 to 16 are recycled. Row 10 keeps its place at offset 1000.
    list->ApplyChange(ScrollViewChange::Items(14, 10), 101);
    EXPECT_EQ(list->ItemCount(), 101);
    EXPECT_EQ(log->recycles, 9);
    EXPECT_FLOAT_EQ(Offset(), 1000);

    // A count too large to add to the start still means "to the end".
    log->Clear();
    // 15 plus the largest int does not fit into an int, so the range has to be cut to the row
    // count without forming that sum. Rows 15 and 16 are the realized ones from there on, hence
    // two binds.
    list->RefreshItems(15, std::numeric_limits<int>::max());
    EXPECT_EQ(log->binds, 2);
}

TEST_F(VirtualizedScrollViewTest, ChangedTemplateReplacesThePoolAndUnusedTypesLoseTheirs) {
    auto first = MakeRowTemplate("A");
    auto second = MakeRowTemplate("B");
    auto other = MakeRowTemplate("C");
    Ref<SceneObject> forA = first;
    bool useC = true;
    // Both callbacks capture by reference, so changing useC and forA below changes their answers
    // for the list that is already running. Row 0 starts with type c and rows 1 and 2 with type a;
    // later the three share type a, with another template.
    auto type = [&useC](int index) { return std::string(useC && index == 0 ? "c" : "a"); };
    auto prefab = [&](const std::string& key) { return key == "c" ? other : forA; };
    list->Initialize(3, Populate(), type, prefab);

    std::vector<Ref<SceneObject>> oldRows;
    for (int i = 0; i < 3; ++i) {
        SceneObject* item = nullptr;
        ASSERT_TRUE(list->TryGetActiveItem(i, item));
        oldRows.push_back(item);
    }
    forA = second;
    useC = false;
    list->ReloadData(3);
    Engine::FrameLoop::Step(1.0 / 60);
    for (auto& row : oldRows)
        EXPECT_TRUE(row.IsMissing()); // pooled under a replaced or dropped pool: destroyed
    EXPECT_EQ(content->ChildCount(), 3u);
    // The name shows that the rows come from the second template. Keeping a pool by its key alone
    // would bring back rows of the first.
    for (SceneObject* child : content->Children())
        EXPECT_EQ(child->Name(), "B(Clone)(Clone)");
}

TEST_F(VirtualizedScrollViewTest, RowsAreDestroyedAtTheEndOfTheFrameWhilePlayingAndAtOnceInEditMode) {
    struct Case {
        const char* name;
        bool playing;
    };
    for (const Case& c : {Case{"playing", true}, Case{"edit mode", false}}) {
        SCOPED_TRACE(c.name);
        // The flag is set before InitRows and the log cleared after it, because in the second
        // round InitRows destroys the rows left from the first. Under the old flag that would
        // happen in the later frame step and be counted.
        Engine::Application::SetPlaying(c.playing);
        InitRows(20);
        log->Clear();
        list->Initialize(20, Populate()); // starts over: the 7 old rows go
        EXPECT_EQ(log->destroyed, c.playing ? 0 : 7);
        Engine::FrameLoop::Step(1.0 / 60);
        EXPECT_EQ(log->destroyed, 7);
    }
    // The flag belongs to the whole application, so it is put back for the tests that follow.
    Engine::Application::SetPlaying(true);
}

TEST_F(VirtualizedScrollViewTest, ScrollToIndexAlignsAndClamps) {
    list->topPadding = 20;
    list->bottomPadding = 30;
    InitRows(20); // content 2050, maximum 1550
    struct Case {
        int index;
        VirtualizedScrollAlignment alignment;
        float expected;
    };
    // End puts the row's lower edge on the viewport's: row 19 ends at 2020, and 2020 - 500 = 1520.
    // Center leaves (500 - 100) / 2 = 200 above row 10. End for row 0 would be 120 - 500 = -380,
    // clamped to 0, and index 50 lies past the last row and lands on the maximum.
    const Case cases[] = {
        {19, VirtualizedScrollAlignment::End, 1520}, // maximum minus the bottom padding
        {0, VirtualizedScrollAlignment::Start, 20},  {10, VirtualizedScrollAlignment::Center, 1020 - 200},
        {0, VirtualizedScrollAlignment::End, 0},     {50, VirtualizedScrollAlignment::Start, 1550},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        list->ScrollToIndex(c.index, c.alignment);
        EXPECT_FLOAT_EQ(Offset(), c.expected);
    }
    EXPECT_THROW(list->ScrollToIndex(0, static_cast<VirtualizedScrollAlignment>(7)), ArgumentOutOfRangeError);
}

TEST_F(VirtualizedScrollViewTest, ScrollToItemIdFindsMappedIdsOnly) {
    IdRows rows;
    rows.ids = Ids(30);
    // A row without an id is part of the list but not of the id lookup, so searching for an empty
    // id finds nothing instead of row 5.
    rows.ids[5] = "";
    list->itemPrefab = MakeRowTemplate("Row");
    list->Initialize(&rows);
    EXPECT_TRUE(list->ScrollToItemId("row20", VirtualizedScrollAlignment::Start));
    EXPECT_FLOAT_EQ(Offset(), 2000);
    EXPECT_FALSE(list->ScrollToItemId(""));
    EXPECT_FALSE(list->ScrollToItemId("nope"));
    EXPECT_FLOAT_EQ(Offset(), 2000);
}

TEST_F(VirtualizedScrollViewTest, FailingPopulateLeavesItsRowPooledAndStopsThePass) {
    list->itemPrefab = MakeRowTemplate("Row");
    int calls = 0;
    // Throws on the third binding, so rows 0 and 1 are complete when the pass breaks off. The
    // exception reaches the caller of Initialize, and rows from 3 on are not tried.
    auto populate = [&calls](SceneObject& item, int index) {
        ++calls;
        if (index == 2)
            throw std::runtime_error("bind failed");
        item.GetComponent<RowProbe>()->Bound(index);
    };
    EXPECT_THROW(list->Initialize(10, populate), std::runtime_error);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(list->ActiveItemCount(), 2);
    EXPECT_EQ(content->ChildCount(), 3u); // the failed row is pooled, not destroyed
    // Child 2 is the failed row; it is switched off, so a half-bound row is not shown.
    EXPECT_FALSE(content->GetChild(2)->ActiveSelf());
}

TEST_F(VirtualizedScrollViewTest, DestroyEndsTheBindingOfEveryRealizedRow) {
    InitRows(3);
    log->Clear();
    // Destroys the list component and not its scene object, so the content is still there to be
    // checked.
    Engine::Destroy(*list);
    Engine::FrameLoop::Step(1.0 / 60);
    EXPECT_EQ(log->recycles, 3);
    EXPECT_EQ(content->ChildCount(), 3u); // the rows stay with the scene object
}

TEST_F(VirtualizedScrollViewTest, MisconfigurationFailsWithItsMessage) {
    struct Case {
        const char* name;
        std::function<void(ListFixture&, VirtualizedScrollView&)> act;
        std::string message;
    };
    // Makes a case with type and prefab callbacks. The returned lambda copies the callbacks but
    // just the pointer to the heights, so the provider has to outlive the cases, which static
    // storage ensures.
    auto typed = [](std::function<std::string(int)> type,
                    std::function<Ref<SceneObject>(const std::string&)> prefab,
                    IScrollViewHeightProvider* heights = nullptr) {
        return [=](ListFixture&, VirtualizedScrollView& view) {
            view.Initialize(
                2, [](SceneObject&, int) {}, type, prefab, heights);
        };
    };
    static Heights badHeights;
    badHeights.values = {10, std::numeric_limits<float>::infinity()};
    static Heights hugeHeights;
    // Each height is finite by itself, but their sum exceeds the largest float, about 3.4e38. The
    // failure therefore comes from adding up the content at item 1, not from the check of a single
    // height.
    hugeHeights.values = {3e38f, 3e38f};
    Ref<SceneObject> row = MakeRowTemplate("Row");
    Engine::Template plain{"Plain", [](SceneObject&) {}, false};
    Ref<SceneObject> plainPrefab = &Engine::Instantiate(plain, stash);
    auto rowKey = [](int) { return std::string("row"); };
    auto rowPrefab = [row](const std::string&) { return row; };

    // Where a message names an item, the bad value sits at index 1 behind a valid row 0, so a
    // message with a fixed index 0 would not pass.
    const Case cases[] = {
        {"no content",
         [](ListFixture& f, VirtualizedScrollView& view) {
             f.area->content.Reset();
             view.contentPanel.Reset();
             view.Initialize(1, [](SceneObject&, int) {});
         },
         "VirtualizedScrollView requires a ScrollArea with assigned content."},
        {"content mismatch",
         [](ListFixture& f, VirtualizedScrollView& view) {
             view.contentPanel = SceneObject::CreateUI("Other", f.scrollObject).GetUIRect();
             view.Initialize(1, [](SceneObject&, int) {});
         },
         "VirtualizedScrollView content must match ScrollArea.content."},
        {"horizontal",
         [](ListFixture& f, VirtualizedScrollView& view) {
             f.area->horizontal = true;
             view.Initialize(1, [](SceneObject&, int) {});
         },
         "VirtualizedScrollView supports a vertical-only ScrollArea."},
        {"no item template",
         [](ListFixture&, VirtualizedScrollView& view) { view.Initialize(1, [](SceneObject&, int) {}); },
         "VirtualizedScrollView: 'itemPrefab' is required in single-prefab mode."},
        {"update before initialize", [](ListFixture&, VirtualizedScrollView& view) { view.ReloadData(1); },
         "VirtualizedScrollView must be initialized first."},
        {"blank type key", typed([](int i) { return std::string(i == 1 ? "  " : "row"); }, rowPrefab),
         "VirtualizedScrollView: item 1 returned an empty type key."},
        {"no template", typed(rowKey, [](const std::string&) { return Ref<SceneObject>(); }),
         "VirtualizedScrollView: no prefab was provided for type 'row'."},
        {"template without a rect", typed(rowKey, [plainPrefab](const std::string&) { return plainPrefab; }),
         "VirtualizedScrollView: prefab for type 'row' must have a UIRect."},
        {"infinite height", typed(rowKey, rowPrefab, &badHeights),
         "Virtualized item height for item 1 must be finite and greater than zero."},
        {"content overflow", typed(rowKey, rowPrefab, &hugeHeights),
         "VirtualizedScrollView content height overflowed at item 1."},
        {"duplicate id",
         [this](ListFixture&, VirtualizedScrollView& view) {
             static IdRows rows;
             // The two empty ids do not clash with one another; the second "a" clashes with the
             // first.
             rows.ids = {"a", "", "", "a"};
             view.itemPrefab = MakeRowTemplate("Row");
             view.Initialize(&rows);
         },
         "VirtualizedScrollView: duplicate item id 'a'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh object per case keeps the damage of one, such as a cleared content, from
        // reaching the next. The fixture's area and scrollObject are pointed at it because the
        // cases reach the scroll area through the fixture.
        SceneObject& holder = SceneObject::CreateUI("Holder");
        auto& scroll = holder.AddComponent<UI::ScrollArea>();
        // A horizontal area is refused, which would hide the failure a case is after.
        scroll.horizontal = false;
        scroll.content = SceneObject::CreateUI("Content", &holder).GetUIRect();
        area = &scroll;
        scrollObject = &holder;
        auto& view = holder.AddComponent<VirtualizedScrollView>();
        try {
            c.act(*this, view);
            ADD_FAILURE() << "no failure";
        } catch (const InvalidOperationError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_FALSE(view.IsInitialized());
    }
}

TEST_F(VirtualizedScrollViewTest, ArgumentFailuresNameTheirParameter) {
    list->itemPrefab = MakeRowTemplate("Row");
    auto name = [](auto&& act) -> std::string {
        try {
            act();
        } catch (const ArgumentNullError& e) {
            return e.Parameter();
        } catch (const ArgumentOutOfRangeError& e) {
            return e.Parameter();
        }
        return "no failure";
    };
    auto row = list->itemPrefab;
    EXPECT_EQ(name([&] { list->Initialize(Ref<IScrollViewDataSource>()); }), "dataSource");
    EXPECT_EQ(name([&] { list->Initialize(1, nullptr); }), "populateCallback");
    EXPECT_EQ(
        name([&] { list->Initialize(1, Populate(), nullptr, [row](const std::string&) { return row; }); }),
        "typeCallback");
    EXPECT_EQ(name([&] { list->Initialize(-1, Populate()); }), "count");
    // The reload checks need an initialized list; before that, ReloadData fails with an
    // InvalidOperationError, which the helper does not catch.
    list->Initialize(1, Populate());
    EXPECT_EQ(name([&] { list->ReloadData(-1); }), "newCount");
    EXPECT_EQ(name([&] { list->ReloadData(1, static_cast<VirtualizedScrollReloadMode>(9)); }), "reloadMode");
    EXPECT_EQ(name([] { ScrollViewChange::Items(-1); }), "startIndex");
    EXPECT_EQ(name([] { ScrollViewChange::Items(0, -2); }), "count");
}

} // namespace
} // namespace ListTests
