/*
 * Fixes the behaviour of the three-axis grid and of the helpers around it. The grid tests cover
 * the flat index, range errors and change events. The helper tests go from position triples to a
 * grid of flags, and from a board of Match objects back to triples. The last two cover the text,
 * selection events and hash code of single records.
 */
#include "game/Code/Domain/Array3D.h"
#include "game/Code/Domain/Array3DUtils.h"
#include "game/Code/Domain/Match.h"

#include <gtest/gtest.h>

using namespace Marrowfen::Stickwright::Domain;

TEST(Array3D, FlatIndexRunsXThenYThenZ) {
    Array3D<bool> a(5, 6, 2);
    struct Case {
        int x, y, z, index;
    };
    // The index is x + width * (y + height * z). For (4, 5, 1) in a 5 x 6 x 2 grid that is 4 + 5 *
    // (5 + 6 * 1) = 59, the last of the 60 cells.
    for (const Case& c : {Case{4, 5, 1, 59}, Case{0, 0, 1, 30}, Case{0, 0, 0, 0}, Case{1, 1, 0, 6}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.z));
        EXPECT_EQ(a.GetIndex(c.x, c.y, c.z), c.index);
    }
    EXPECT_EQ(a.Count(), 60);
}

TEST(Array3D, OutOfRangeNamesTheFirstBadAxisAndChangesNothing) {
    Array3D<int> a(5, 6, 2);
    int events = 0;
    a.CollectionChanged.Subscribe([&](const auto&) { ++events; });
    struct Case {
        int x, y, z;
        const char* parameter;
        const char* message;
    };
    // Axes are checked in the order x, y, z. The second case is wrong on all three and is reported
    // for x.
    const Case cases[] = {
        {5, 0, 0, "x", "X coordinate must be between 0 and 4"},
        {-1, 9, 9, "x", "X coordinate must be between 0 and 4"},
        {0, 6, 0, "y", "Y coordinate must be between 0 and 5"},
        {0, 0, 2, "z", "Z coordinate must be between 0 and 1"},
        {0, 0, -1, "z", "Z coordinate must be between 0 and 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            a.Set(c.x, c.y, c.z, 7);
            FAIL() << "no error";
        } catch (const Platform::ArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.Parameter(), c.parameter);
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    // The range check has to come before the write and its events, so a refused write is never
    // announced.
    EXPECT_EQ(events, 0);
}

TEST(Array3D, EveryWriteRaisesBothEventsAndResetsRaiseNoPropertyChange) {
    Array3D<bool> a(3, 1, 2);
    std::vector<std::string> names;
    std::vector<CollectionChangedEventArgs<bool>> changes;
    a.PropertyChanged.Subscribe([&](const PropertyChangedEventArgs& e) { names.push_back(e.PropertyName); });
    a.CollectionChanged.Subscribe([&](const CollectionChangedEventArgs<bool>& e) { changes.push_back(e); });

    a.Set(2, 0, 1, false); // the value it already holds
    ASSERT_EQ(names, std::vector<std::string>{"Item[2,0,1]"});
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].Action, CollectionChangeAction::Replace);
    // 2 + 3 * (0 + 1 * 1) = 5, the last of the six cells.
    EXPECT_EQ(changes[0].Index, 5);

    names.clear();
    changes.clear();
    // Fill and Clear each raise a single Reset for the whole grid, not one event for each of its
    // six cells.
    a.Fill(true);
    EXPECT_TRUE(a.Get(1, 0, 1));
    a.Clear();
    EXPECT_FALSE(a.Get(1, 0, 1));
    EXPECT_TRUE(names.empty());
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].Action, CollectionChangeAction::Reset);
    EXPECT_EQ(changes[1].Action, CollectionChangeAction::Reset);
}

TEST(Array3DUtils, ToArray3DSkipsTriplesPastAnUpperBound) {
    Puzzle p;
    p.shapeWidth = 4;
    p.shapeHeight = 4;
    p.ShapeMode = Puzzle::ShapeModeType::SQUARE;
    // The grid is 4 x 4 with two slots, so x 4 and slot 2 lie just past the end. Both triples are
    // dropped silently and (1, 2, 1) remains.
    auto grid = Array3DUtils::ToArray3D({{1, 2, 1}, {4, 0, 0}, {0, 0, 2}}, p);
    EXPECT_EQ(grid.Size(), std::make_tuple(4, 4, 2));
    Array3D<bool> expected(4, 4, 2);
    expected.Set(1, 2, 1, true);
    EXPECT_EQ(grid, expected);
    // A negative coordinate is not skipped like one that is too large; it raises an error.
    EXPECT_THROW(Array3DUtils::ToArray3D({{-1, 0, 0}}, p), Platform::ArgumentOutOfRangeError);
}

TEST(Array3DUtils, ToJsonListsSticksColumnFirst) {
    Array3D<std::shared_ptr<Match>> board(2, 2, 2);
    board.Set(1, 0, 0, std::make_shared<Match>());
    board.Set(0, 1, 1, std::make_shared<Match>());
    board.Set(0, 0, 1, std::make_shared<Match>());
    // Sorted by x, then y, then slot, whatever order the sticks were set in. Flat index order
    // would put (1, 0, 0) first. Empty cells are left out.
    const std::vector<MatchJSON> expected{{0, 0, 1}, {0, 1, 1}, {1, 0, 0}};
    EXPECT_EQ(Array3DUtils::ToJson(board), expected);
}

TEST(Match, ToStringAndSelectionToggle) {
    Match m;
    m.init(3, 1, GridPosition::Vertical_Center);
    EXPECT_EQ(m.ToString(), "col: 3 row: 1 pos:Vertical_Center");
    std::vector<bool> seen;
    // Subscribing delivers the current value at once, so the list starts with false before the two
    // toggles add true and false.
    auto sub = m.isSelected.Subscribe([&](const bool& v) { seen.push_back(v); });
    m.ToggleSelection();
    m.ToggleSelection();
    EXPECT_FALSE(m.isSelected.Value());
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

TEST(MatchJSON, EqualityHashAndText) {
    MatchJSON a(2, 3, 1);
    EXPECT_EQ(a, MatchJSON(2, 3, 1));
    EXPECT_NE(a, MatchJSON(2, 3, 0));
    // The slot counts once, y 31 times and x 31 * 31 = 961 times, plus a fixed offset: 1 + 93 +
    // 1922 + 506447 = 508463.
    EXPECT_EQ(a.GetHashCode(), 1 + 31 * 3 + 961 * 2 + 506447);
    EXPECT_EQ(a.ToString(), "2:3:1");
}
