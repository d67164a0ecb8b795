/*
 * Checks triangle cells, edges and vertices on a lattice, and the maps that turn them into
 * positions and back. A point is a base X, Y, with an index added for cells and edges; lattices
 * decide membership and hold values, while maps only do geometry. The lattice tests compare points
 * and counts directly, and most map tests go from a point to its position and back again.
 * BoardMaps gives cells and edges the same size, window and reflection, so a position from one map
 * can be looked up in the other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/TriGrid/TriLattice.h"
#include "platform/TriGrid/TriMap.h"

using namespace Platform::TriGrid;

namespace {

// The maps as a board builds them: one frame for cells and edges, reflected so rows go down.
struct BoardMaps {
    TriCellLattice<int> lattice = TriCellLattice<int>::Rectangle(7, 7);
    TriCellMap cells{Vector2{105.5f, 92.8f}};
    TriEdgeMap edges{Vector2{105.5f, 92.8f}};
    BoardMaps() {
        // The window is centred on the origin: -540 + 1080 / 2 = 0 and -960 + 1920 / 2 = 0.
        // Reflecting about the X axis therefore leaves the lattice centred.
        const WindowRect window{-540, -960, 1080, 1920};
        // The window is set before the alignment that uses it, and the reflection comes last so
        // that it mirrors the aligned result. Cells and edges are aligned by different point
        // lists, yet both frames must coincide.
        cells.WithWindow(window).AlignMiddleCenter(lattice.Points()).ReflectAboutX();
        edges.WithWindow(window).AlignMiddleCenter(lattice.EdgeLattice().Points()).ReflectAboutX();
    }
};

// A t of 0 gives a and 1 gives b, so 0.8 lies four fifths of the way to b.
Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

} // namespace

TEST(TriLattice, RectangleHoldsBothTrianglesOfEveryBaseInRowOrder) {
    auto lattice = TriCellLattice<int>::Rectangle(3, 2);
    // 3 * 2 bases with two triangles each make 12 points. The index runs fastest, then X, then Y,
    // so a row takes 6 entries and entry 6 opens the second row.
    ASSERT_EQ(lattice.Points().size(), 12u);
    EXPECT_EQ(lattice.Points()[0], (TriCellPoint{0, 0, 0}));
    EXPECT_EQ(lattice.Points()[1], (TriCellPoint{0, 0, 1}));
    EXPECT_EQ(lattice.Points()[6], (TriCellPoint{0, 1, 0}));
    lattice[{2, 1, 1}] = 7;
    EXPECT_EQ((lattice[{2, 1, 1}]), 7);
    EXPECT_THROW(lattice[(TriCellPoint{3, 0, 0})], Platform::KeyNotFoundError);
    // The base exists but a cell has only index 0 or 1, so access throws although Contains looks
    // at the base alone.
    EXPECT_THROW(lattice[(TriCellPoint{0, 0, 2})], Platform::KeyNotFoundError);
}

TEST(TriLattice, MembershipGoesByBaseForEveryIndex) {
    auto lattice = TriCellLattice<int>::Rectangle(7, 7);
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y)
            for (int i = 0; i < 3; ++i)
                EXPECT_TRUE(lattice.Contains({x, y, i}));
    EXPECT_FALSE(lattice.Contains({7, 0, 0}));
    EXPECT_FALSE(lattice.Contains({0, -1, 1}));
    EXPECT_FALSE(lattice.Contains({-1, 3, 2}));
}

TEST(TriLattice, RowOffsetRectangleStartsEachRowAtItsOffset) {
    // Row y holds X from offset[y] to offset[y] + width - 1: 1 to 2 in row 0, 0 to 1 in row 1, -1
    // to 0 in row 2. The number of offsets gives the height.
    auto lattice = TriCellLattice<int>::RowOffsetRectangle(2, {1, 0, -1});
    EXPECT_EQ(lattice.Width(), 2);
    EXPECT_EQ(lattice.Height(), 3);
    const std::vector<TriCellPoint> expected{{1, 0, 0},  {1, 0, 1},  {2, 0, 0}, {2, 0, 1},
                                             {0, 1, 0},  {0, 1, 1},  {1, 1, 0}, {1, 1, 1},
                                             {-1, 2, 0}, {-1, 2, 1}, {0, 2, 0}, {0, 2, 1}};
    EXPECT_EQ(lattice.Points(), expected);
    for (const auto& p : expected)
        EXPECT_TRUE(lattice.Contains({p.X, p.Y, 2}));
    // One base left of row 0, one right of it, one right of row 2 and one past the last row. The
    // first would lie inside a plain rectangle.
    EXPECT_FALSE(lattice.Contains({0, 0, 0}));
    EXPECT_FALSE(lattice.Contains({3, 0, 0}));
    EXPECT_FALSE(lattice.Contains({1, 2, 0}));
    EXPECT_FALSE(lattice.Contains({0, 3, 0}));
    // All values are written before any is read, so two points sharing a slot would show up as a
    // wrong number.
    int n = 0;
    for (const auto& p : expected)
        lattice[p] = ++n;
    n = 0;
    for (const auto& p : expected)
        EXPECT_EQ(lattice[p], ++n) << p.ToString();
    EXPECT_THROW(lattice[TriCellPoint({0, 0, 0})], Platform::KeyNotFoundError);
    EXPECT_THROW(TriCellLattice<int>::RowOffsetRectangle(-1, {0}), Platform::ArgumentOutOfRangeError);
}

TEST(TriLattice, CellsShareEdgesWithTheirNeighbours) {
    // Triangle 1 of a base and triangle 0 of the same base share the edge along the second axis;
    // triangle 0 and triangle 1 of the next base along X share their edge 0.
    const TriCellPoint up{4, 2, 1}, down{4, 2, 0}, next{5, 2, 1};
    EXPECT_EQ(EdgesOf(up)[1], EdgesOf(down)[1]);
    EXPECT_EQ(EdgesOf(down)[0], EdgesOf(next)[0]);
    // Every edge of a cell joins two of its corners.
    for (const auto& cell : {up, down}) {
        // Ties three functions together: the ends of each edge from EdgesOf must appear among the
        // corners from CornersOf.
        const auto corners = CornersOf(cell);
        for (const auto& e : EdgesOf(cell))
            for (const auto& end : EndsOf(e))
                EXPECT_NE(std::find(corners.begin(), corners.end(), end), corners.end()) << cell.ToString();
    }
}

TEST(TriLattice, EdgeAndVertexLatticesCountTheCellsSides) {
    auto lattice = TriCellLattice<int>::Rectangle(2, 1);
    // Four triangles in a strip: 4 * 3 sides, three of them shared.
    EXPECT_EQ(lattice.EdgeLattice().Count(), 9u);
    EXPECT_EQ(lattice.VertexLattice().Count(), 6u);
    // Edges on the rim can have a base outside the cell rectangle; here X is -1 and Y is 1, while
    // the cells have X 0 to 1 and Y 0.
    EXPECT_TRUE(lattice.EdgeLattice().Contains({-1, 1, 2}));
}

TEST(TriPoints, VertexOffsetMovesTheBaseAndKeepsTheIndex) {
    EXPECT_EQ((TriCellPoint{2, 3, 1} + TriVertexPoint{1, -1}), (TriCellPoint{3, 2, 1}));
}

TEST(TriMap, TheCentreOfEveryEdgeMapsBackToItsOwnEdge) {
    BoardMaps maps;
    // Held in a local because, before C++23, a range-for does not keep a temporary lattice alive
    // while looping over something that refers into it.
    const auto edgeLattice = maps.lattice.EdgeLattice();
    for (const auto& edge : edgeLattice.Points()) {
        SCOPED_TRACE(edge.ToString());
        EXPECT_EQ(maps.edges.PointAt(maps.edges.Position(edge)), edge);
        EXPECT_EQ(maps.edges.PointAt(maps.edges.Position3(edge)), edge);
    }
}

TEST(TriMap, APointerInsideADrawnCellFindsTheCellAndItsNearestSide) {
    BoardMaps maps;
    for (const auto& cell : maps.lattice.Points()) {
        SCOPED_TRACE(cell.ToString());
        const Vector2 centre = maps.cells.Position(cell);
        EXPECT_EQ(maps.cells.PointAt(centre), cell);
        // At 0.8 the point is still inside the cell but much closer to this side than to the other
        // two: in a nearly equilateral triangle, about 0.2 against 1.4 times the centre's distance
        // to a side.
        for (const auto& side : EdgesOf(cell)) {
            // A point between the centre and the side's middle, closer to the side.
            const Vector2 near = Lerp(centre, maps.edges.Position(side), 0.8f);
            EXPECT_EQ(maps.cells.PointAt(near), cell);
            EXPECT_EQ(maps.edges.PointAt(near), side);
        }
    }
}

TEST(TriMap, CellCentresAreTheCentroidsOfTheirCornersOnTheEdgeFrame) {
    BoardMaps maps;
    for (const auto& cell : maps.lattice.Points()) {
        // The mean of the three side middles equals the mean of the three corners, since each
        // corner counts half in two of the sides. Edge positions are thus enough to find the
        // centroid.
        const auto sides = EdgesOf(cell);
        Vector2 mean;
        for (const auto& side : sides) {
            mean.x += maps.edges.Position(side).x / 3;
            mean.y += maps.edges.Position(side).y / 3;
        }
        const Vector2 centre = maps.cells.Position(cell);
        EXPECT_NEAR(centre.x, mean.x, 1e-3) << cell.ToString();
        EXPECT_NEAR(centre.y, mean.y, 1e-3) << cell.ToString();
    }
}

TEST(TriMap, AlignmentCentresTheLatticeAndReflectionSendsRowsDown) {
    BoardMaps maps;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const auto& cell : maps.lattice.Points()) {
        const Vector2 p = maps.cells.Position(cell);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    EXPECT_NEAR((minX + maxX) / 2, 0, 1e-3);
    EXPECT_NEAR((minY + maxY) / 2, 0, 1e-3);
    // Without the reflection a larger Y would lie higher, as in the vertex map test below.
    EXPECT_GT(maps.cells.Position({0, 0, 0}).y, maps.cells.Position({0, 1, 0}).y);
}

TEST(TriMap, WindowShiftAndReflectionApplyInOrder) {
    TriEdgeMap map{Vector2{10, 8}};
    const std::vector<TriEdgePoint> one{{0, 0, 2}};
    // A single point lands exactly on the window's centre: 100 + 20 / 2 = 110 and 50 + 10 / 2 =
    // 55.
    map.WithWindow({100, 50, 20, 10}).AlignMiddleCenter(one);
    EXPECT_EQ(map.Position({0, 0, 2}), (Vector2{110, 55}));
    // The shift gives 110 - 30 = 80 and the reflection turns 55 into -55. The next base along X is
    // one cell width further, at 90, and PointAt has to undo all of these steps.
    map.ShiftX(-30).ReflectAboutX();
    EXPECT_EQ(map.Position({0, 0, 2}), (Vector2{80, -55}));
    EXPECT_EQ(map.Position({1, 0, 2}), (Vector2{90, -55}));
    EXPECT_EQ(map.PointAt(Vector2{90, -55}), (TriEdgePoint{1, 0, 2}));
}

TEST(TriMap, VertexMapsMeasureRowsByThreeQuartersOfTheHexagonHeight) {
    TriVertexMap vertices{Vector2{112.5f, 132}};
    const Vector2 a = vertices.Position({0, 0});
    const Vector2 b = vertices.Position({0, 1});
    // Three quarters of 132 is 99, and each row moves sideways by half the width, 112.5 / 2 =
    // 56.25.
    EXPECT_FLOAT_EQ(b.y - a.y, 99);
    EXPECT_FLOAT_EQ(b.x - a.x, 56.25f);
    // Negative coordinates are included because rounding towards zero would go wrong only there.
    for (int x = -2; x < 3; ++x)
        for (int y = -2; y < 3; ++y)
            EXPECT_EQ(vertices.PointAt(vertices.Position({x, y})), (TriVertexPoint{x, y}));
}

TEST(TriMap, RejectsAnEmptyCellSize) {
    // One zero dimension is enough for the constructor to refuse the size.
    EXPECT_THROW(TriCellMap(Vector2{0, 1}), Platform::ArgumentOutOfRangeError);
}
