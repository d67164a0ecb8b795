/*
 * Checks the square, triangle, hexagon and rhombus counters against figures whose totals can be
 * worked out by hand. The tests fill a StickGrid, pass it to a calculator and compare Shapes,
 * often together with the number of sticks in UsedMatches. Triangle-grid figures are described by
 * vertices and neighbour steps, which take care of the half-stick shift between even and odd rows.
 * The large case table runs all three triangle-grid calculators on every figure, so it also pins
 * down what a figure must not be counted as.
 */
#include <gtest/gtest.h>

#include "game/Code/Geometry/Square/SquareShapeCalculator.h"
#include "game/Code/Geometry/Triangle/HexagonShapeCalculator.h"
#include "game/Code/Geometry/Triangle/QuadrangleShapeCalculator.h"
#include "game/Code/Geometry/Triangle/TriangleShapeCalculator.h"
#include "tests/game/Code/Geometry/StickGrid.h"

using namespace Marrowfen::Stickwright::Geometry;
using namespace StickGridTest;

namespace {

// Filled by position both in CountTriangleGrid and in the case table, so the field order matters:
// {5, 4, 0, 3} means five triangles, four when only equal ones count, no hexagon and three rhombi.
struct Counts {
    int triangles, trianglesEqual, hexagons, rhombi;
};

Counts CountTriangleGrid(const StickGrid& grid) {
    return {TriangleShapeCalculator().Calculate(grid, false).Shapes,
            TriangleShapeCalculator().Calculate(grid, true).Shapes,
            HexagonShapeCalculator().Calculate(grid, false).Shapes,
            QuadrangleShapeCalculator().Calculate(grid, false).Shapes};
}

// A filled triangle of side 2 pointing up with its apex at a.
void FilledTriangle2(StickGrid& g, Vertex a) {
    // For a = (2, 1), an odd row, l is (1, 2), r is (2, 2) and the bottom row is (1, 3), (2, 3),
    // (3, 3).
    const Vertex l = DownLeft(a), r = DownRight(a);
    const Vertex ll = DownLeft(l), m = DownRight(l), rr = DownRight(r);
    // Three closed paths give nine sticks with none laid twice. The middle triangle l, r, m needs
    // no path of its own, because each path supplies one of its sides.
    g.Path({a, l, r});
    g.Path({l, ll, m});
    g.Path({r, m, rr});
}

// The vertices go round in order because Between fails on a pair that are not neighbours. The
// centre needs a row above it for UpLeft and UpRight.
void HexagonOutline(StickGrid& g, Vertex c) {
    g.Path({UpLeft(c), UpRight(c), Right(c), DownRight(c), DownLeft(c), Left(c)});
}

void HexagonSpokes(StickGrid& g, Vertex c) {
    for (Vertex v : {UpLeft(c), UpRight(c), Right(c), DownRight(c), DownLeft(c), Left(c)})
        g.Between(c, v);
}

} // namespace

TEST(SquareShapeCalculator, CountsEverySquareOfABlock) {
    struct Case {
        const char* name;
        int block;
        int all, equal, used;
    };
    // The full count adds up all sides: 3x3 gives 9 + 4 + 1 = 14, while equal shapes leave only
    // the 9 unit squares. A block of n has 2n(n + 1) sticks, so 24 for n = 3.
    const Case cases[] = {
        {"one square", 1, 1, 1, 4},
        {"2x2 with its cross", 2, 5, 4, 12},
        {"3x3 grid", 3, 14, 9, 24},
        {"5x5 grid", 5, 55, 25, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StickGrid grid(7, 7, 2);
        // Starting at column 1 puts the right edge of the 5x5 block in column 6, the grid's last.
        grid.SquareBlock(1, 0, c.block);
        const auto all = SquareShapeCalculator().Calculate(grid, false);
        EXPECT_EQ(all.Shapes, c.all);
        EXPECT_EQ(static_cast<int>(all.UsedMatches.size()), c.used);
        EXPECT_EQ(SquareShapeCalculator().Calculate(grid, true).Shapes, c.equal);
    }
}

TEST(SquareShapeCalculator, IgnoresSquaresPastSideFiveAndStraySticks) {
    StickGrid grid(8, 8, 2);
    // The outline of a square of side 6 alone.
    for (int i = 0; i < 6; ++i) {
        // All 24 sticks fit inside the 8 x 8 grid, so the zero below comes from the limit on the
        // side and not from the border.
        grid.Put(i, 0, 0), grid.Put(i, 6, 0);
        grid.Put(0, i, 1), grid.Put(6, i, 1);
    }
    EXPECT_EQ(SquareShapeCalculator().Calculate(grid, false).Shapes, 0);

    StickGrid stray(5, 5, 2);
    stray.SquareBlock(0, 0, 1);
    stray.Put(3, 3, 0);
    const auto info = SquareShapeCalculator().Calculate(stray, false);
    EXPECT_EQ(info.Shapes, 1);
    // The stray stick closes no square and must stay out of UsedMatches.
    EXPECT_EQ(info.UsedMatches.size(), 4u);
}

TEST(SquareShapeCalculator, EmptyAndMissingGridsCountNothing) {
    StickGrid empty(6, 6, 2);
    const auto info = SquareShapeCalculator().Calculate(empty, false);
    EXPECT_EQ(info.Shapes, 0);
    EXPECT_TRUE(info.UsedMatches.empty());
    // StickGrid::GetMatch does not check its index, so with no slots at all a calculator must not
    // read any.
    StickGrid none(0, 0, 0);
    EXPECT_EQ(SquareShapeCalculator().Calculate(none, false).Shapes, 0);
    EXPECT_EQ(HexagonShapeCalculator().Calculate(none, false).Shapes, 0);
}

TEST(TriangleCalculators, CountKnownFigures) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*lay)(StickGrid&);
        Counts expected;
        int used; // sticks in counted triangles
    };
    const Case cases[] = {
        {"triangle of side 1 on an even row",
         [](StickGrid& g) {
             g.Path({{2, 2}, DownLeft({2, 2}), DownRight({2, 2})});
         },
         {1, 1, 0, 0},
         3},
        {"triangle of side 1 on an odd row",
         [](StickGrid& g) {
             g.Path({{2, 3}, DownLeft({2, 3}), DownRight({2, 3})});
         },
         {1, 1, 0, 0},
         3},
        {"downward triangle",
         [](StickGrid& g) {
             g.Path({{2, 1}, {3, 1}, DownRight({2, 1})});
         },
         {1, 1, 0, 0},
         3},
        {"filled triangle of side 2",
         [](StickGrid& g) {
             FilledTriangle2(g, {2, 1});
         },
         {5, 4, 0, 3},
         9},
        {"filled triangle of side 2 on an even row",
         [](StickGrid& g) {
             FilledTriangle2(g, {3, 2});
         },
         {5, 4, 0, 3},
         9},
        {"outline of a triangle of side 2",
         [](StickGrid& g) {
             const Vertex a{2, 1};
             // Six sticks close one triangle of side 2 and no unit triangle, hence 1 in the full
             // count and 0 for equal shapes.
             g.Path({a, DownLeft(a), DownLeft(DownLeft(a)), DownRight(DownLeft(a)), DownRight(DownRight(a)),
                     DownRight(a)});
         },
         {1, 0, 0, 0},
         6},
        {"hexagon of six triangles",
         [](StickGrid& g) {
             HexagonOutline(g, {3, 3});
             // Each spoke is shared by two neighbouring triangles, which makes six rhombi.
             HexagonSpokes(g, {3, 3});
         },
         {6, 6, 1, 6},
         12},
        {"hexagon of six triangles on an even row",
         [](StickGrid& g) {
             HexagonOutline(g, {3, 4});
             HexagonSpokes(g, {3, 4});
         },
         {6, 6, 1, 6},
         12},
        {"hexagon outline",
         [](StickGrid& g) {
             // The used column comes from the triangle calculator alone, so it is 0 here although
             // six sticks lie on the grid.
             HexagonOutline(g, {3, 3});
         },
         {0, 0, 1, 0},
         0},
        {"upright rhombus",
         [](StickGrid& g) {
             const Vertex t{3, 1};
             g.Path({t, DownLeft(t), DownRight(DownLeft(t)), DownRight(t)});
         },
         {0, 0, 0, 1},
         0},
        {"rhombus leaning right",
         [](StickGrid& g) {
             const Vertex a{2, 2};
             g.Path({a, Right(a), DownRight(Right(a)), DownRight(a)});
         },
         {0, 0, 0, 1},
         0},
        {"rhombus leaning left",
         [](StickGrid& g) {
             const Vertex a{2, 3};
             g.Path({a, Right(a), DownLeft(Right(a)), DownLeft(a)});
         },
         {0, 0, 0, 1},
         0},
        {"rhombus of two triangles",
         [](StickGrid& g) {
             const Vertex a{2, 2};
             g.Path({a, Right(a), DownRight(a)});
             // This lays the stick from a to DownRight(a) again. Put keeps the one already there,
             // so six calls leave five sticks.
             g.Path({a, DownLeft(a), DownRight(a)});
         },
         {2, 2, 0, 1},
         5},
        {"upright rhombus of side 2",
         [](StickGrid& g) {
             const Vertex t{3, 0};
             const Vertex l = DownLeft(DownLeft(t)), b = DownRight(DownRight(l));
             // Two sticks to a side, from t = (3, 0) through l = (2, 2) to b = (3, 4).
             g.Path({t, DownLeft(t), l, DownRight(l), b, UpRight(b), DownRight(DownRight(t)), DownRight(t)});
         },
         {0, 0, 0, 1},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StickGrid grid(8, 9, 3);
        c.lay(grid);
        const Counts got = CountTriangleGrid(grid);
        EXPECT_EQ(got.triangles, c.expected.triangles);
        EXPECT_EQ(got.trianglesEqual, c.expected.trianglesEqual);
        EXPECT_EQ(got.hexagons, c.expected.hexagons);
        EXPECT_EQ(got.rhombi, c.expected.rhombi);
        EXPECT_EQ(static_cast<int>(TriangleShapeCalculator().Calculate(grid, false).UsedMatches.size()),
                  c.used);
    }
}

TEST(TriangleCalculators, HexagonAndRhombusIgnoreEqualShapesOnly) {
    StickGrid grid(8, 9, 3);
    HexagonOutline(grid, {3, 3});
    HexagonSpokes(grid, {3, 3});
    EXPECT_EQ(HexagonShapeCalculator().Calculate(grid, true).Shapes, 1);
    EXPECT_EQ(QuadrangleShapeCalculator().Calculate(grid, true).Shapes, 6);
    // Only the ring belongs to the hexagon; the six spokes are not reported.
    EXPECT_EQ(HexagonShapeCalculator().Calculate(grid, true).UsedMatches.size(), 6u);
}

TEST(TriangleCalculators, ShapesAnchoredOutsideTheirRangeAreNotCounted) {
    // An upward triangle whose apex is in the last column.
    StickGrid grid(4, 4, 3);
    const Vertex apex{3, 1};
    grid.Path({apex, DownLeft(apex), DownRight(apex)});
    // A failed ASSERT inside Put leaves only Put, so this check is what stops the test when a
    // stick did not fit.
    ASSERT_EQ(grid.Placed(), 3);
    EXPECT_EQ(TriangleShapeCalculator().Calculate(grid, false).Shapes, 0);
}
