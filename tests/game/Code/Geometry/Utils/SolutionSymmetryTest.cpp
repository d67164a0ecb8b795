/*
 * Checks how solutions that are images of each other under a symmetry of the start figure end up
 * in one group. Moves are turned into a canonical key, and solutions with equal keys share a
 * group, so the tests compare keys directly or count the groups the finder returns. The square
 * grid is tested with the eight variants of its box, the triangle grid with rotations and mirrors
 * of the figure. Fixed examples give exact orbits, and random figures check that no group mixes
 * solutions that leave different shapes.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <tuple>

#include "game/Code/Geometry/Utils/ShapeSymmetryDetector.h"
#include "game/Code/Geometry/Utils/SolutionFinder.h"
#include "game/Code/Geometry/Utils/SquareSymmetryCanonicalizer.h"
#include "game/Code/Geometry/Utils/SquareSymmetryTransformService.h"
#include "game/Code/Geometry/Utils/TriangularSymmetryCanonicalizer.h"
#include "platform/Core/Log.h"
#include "tests/game/Code/Geometry/StickGrid.h"
#include "tests/game/Code/Geometry/Utils/FinderPuzzles.h"
#include "tests/game/Code/Geometry/Utils/Sanitizers.h"

using namespace FinderTest;
using Assets::Scripts::Domain::MoveInfo;
using Marrowfen::Stickwright::Geometry::ShapeSymmetryDetector;
using Marrowfen::Stickwright::Geometry::SolutionFinder;
using Marrowfen::Stickwright::Geometry::SquareSymmetryCanonicalizer;
using Marrowfen::Stickwright::Geometry::SquareSymmetryTransformService;
using Marrowfen::Stickwright::Geometry::TriangularSymmetryCanonicalizer;
using Variant = SquareSymmetryCanonicalizer::D4Variant;

namespace {

class SymmetryTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Log::SetStderrEnabled(false); }
    void TearDown() override { Platform::Log::SetStderrEnabled(true); }
    // A fixture object is built for every test, so the capture starts empty and covers the whole
    // test body.
    Platform::Log::Capture log;
};

// The result is dereferenced without a check, so this helper suits only moves and puzzles for
// which a key is built.
std::string SquareKey(const std::vector<MoveInfo>& moves, const Puzzle& p) {
    SquareSymmetryTransformService service;
    return *SquareSymmetryCanonicalizer::BuildCanonicalKey(&moves, p, &service);
}

// Three unit squares in an L inside a 3 x 3 point box: only the diagonal mirror keeps it.
Puzzle LShape() {
    Array3D<bool> shape(3, 3, 2);
    // Neighbouring squares share a side, which is set twice with no further effect: 12 sides less
    // 2 shared ones leave 10 sticks.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}})
        for (const auto& s : UnitSquare(x, y))
            shape.Set(s.x, s.y, s.z, true);
    auto p = MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::REMOVE, 1, shape);
    p.GameShapeValue = 2;
    return p;
}

// The sticks are the left side (z = 0), the right side (z = 1) and the base (z = 2). The base
// belongs to row 1 because a horizontal stick lies at the top of its row.
Puzzle SingleTriangle() {
    auto p = MakePuzzle(Puzzle::ShapeModeType::TRIANGLE, Puzzle::GameMode::REMOVE, 1,
                        Grid(2, 2, 3, {{0, 0, 0}, {0, 0, 1}, {0, 1, 2}}));
    p.GameShapeValue = 0;
    return p;
}

} // namespace

TEST_F(SymmetryTest, KeyTextIsSortedAndCounted) {
    // The text is the number of moves, a bar, then x, y, z and the remove flag of each move. The
    // moves go in unsorted and come out ordered by x, so the order in which a solution lists them
    // cannot change its key.
    EXPECT_EQ(SquareSymmetryCanonicalizer::SerializeSorted({{1, 0, 0, true}, {0, 2, 1, false}}),
              "2|0,2,1,0;1,0,0,1;");
    EXPECT_EQ(SquareSymmetryCanonicalizer::SerializeSorted({}), "0|");
}

TEST_F(SymmetryTest, PointsMapByEachVariantOfTheBox) {
    struct Case {
        Variant variant;
        std::pair<int, int> image;
    };
    // The point (1, 0) of a 4 x 3 point grid.
    const std::vector<Case> cases{{Variant::R0, {1, 0}},   {Variant::R90, {2, 1}}, {Variant::R180, {2, 2}},
                                  {Variant::R270, {0, 2}}, {Variant::Mx, {1, 2}},  {Variant::My, {2, 0}},
                                  {Variant::Md, {0, 1}},   {Variant::Mad, {2, 2}}};
    // With w = 4 and h = 3, R90 sends (x, y) to (h - 1 - y, x), here (2, 1), and My sends it to (w
    // - 1 - x, y), here (2, 0). The quarter turns and the diagonal mirrors swap the sides of the
    // box, so their images are measured against the other side. R180 and Mad happen to agree on
    // this point.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.variant));
        EXPECT_EQ(SquareSymmetryCanonicalizer::MapPoint(1, 0, 4, 3, c.variant), c.image);
    }
    // The eight variants above use up the enumeration, so 8 is a value with no mapping and must
    // throw instead of returning a point.
    EXPECT_THROW(SquareSymmetryCanonicalizer::MapPoint(1, 0, 4, 3, static_cast<Variant>(8)),
                 Platform::ArgumentOutOfRangeError);
}

TEST_F(SymmetryTest, ASquareSolutionAndItsRotationShareAKey) {
    const auto p = RemoveTwoLeaveTwo();
    // These two sticks are the left and the upper one at the point (1, 1). The rotated pair is the
    // upper and the right one, a quarter turn about that point.
    const std::vector<MoveInfo> a{{0, 1, 0, true}, {1, 0, 1, true}};
    const std::vector<MoveInfo> rotated{{1, 1, 0, true}, {1, 0, 1, true}};
    const std::vector<MoveInfo> reordered{{1, 0, 1, true}, {0, 1, 0, true}};
    EXPECT_EQ(SquareKey(a, p), SquareKey(rotated, p));
    EXPECT_EQ(SquareKey(a, p), SquareKey(reordered, p));
}

TEST_F(SymmetryTest, VariantsThatChangeTheFigureDoNotJoinSolutions) {
    const auto p = LShape();
    // The L is 3 points wide, so My sends the points x = 0 and x = 1 to 2 and 1, and the stick (0,
    // 0, 0) becomes (1, 0, 0). The missing square makes that a different removal. Md swaps x and
    // y, which keeps the L and turns the stick into (0, 0, 1).
    const std::vector<MoveInfo> top{{0, 0, 0, true}};
    const std::vector<MoveInfo> diagonalImage{{0, 0, 1, true}};
    const std::vector<MoveInfo> mirrorImage{{1, 0, 0, true}}; // under My, which does not keep the L
    EXPECT_EQ(SquareKey(top, p), SquareKey(diagonalImage, p));
    EXPECT_NE(SquareKey(top, p), SquareKey(mirrorImage, p));
    // A non-square box: R90 cannot keep a 3 x 2 figure.
    auto wide = MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::REMOVE, 1, Grid(3, 2, 2, {}));
    for (const auto& s : UnitSquare(0, 0))
        wide.Shape.Set(s.x, s.y, s.z, true);
    for (const auto& s : UnitSquare(1, 0))
        wide.Shape.Set(s.x, s.y, s.z, true);
    SquareSymmetryTransformService service;
    EXPECT_FALSE(SquareSymmetryCanonicalizer::IsFigureInvariant(wide, Variant::R90, service));
    EXPECT_TRUE(SquareSymmetryCanonicalizer::IsFigureInvariant(wide, Variant::My, service));
}

TEST_F(SymmetryTest, TheRemoveExampleFormsOneD4GroupOfFour) {
    SolutionFinder finder;
    const auto p = RemoveTwoLeaveTwo();
    const auto solutions = finder.FindAllSolutions(p, 100, 100);
    const auto groups = finder.GroupSolutionsBySymmetry(solutions, p);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].symmetryType, "d4");
    EXPECT_EQ(groups[0].solutions.size(), 4u);
    // The group's first member must be the first solution found, converted to its record form, so
    // grouping keeps the order of its input.
    EXPECT_EQ(groups[0].solutions[0], SolutionFinder::ConvertToSolutionInfo(solutions[0]));
    EXPECT_TRUE(log.Contains("[SolutionFinder] Grouped 4 solutions into 1 groups (square D4 canonical)"));
}

TEST_F(SymmetryTest, InequivalentSolutionsOfAnAsymmetricFigureStayApart) {
    SolutionFinder finder;
    const auto p = LShape();
    // The first two removals are diagonal images of each other, the third is the mirror image that
    // the L does not allow. That gives a group of two and a group of one, in the order of their
    // first members. The type "d4" marks a group that joined solutions; a single solution has
    // "none".
    std::vector<SolutionFinder::GridState> solutions{
        SolutionFinder::CreateStateByRemovingMatches(p, {{0, 0, 0}}),
        SolutionFinder::CreateStateByRemovingMatches(p, {{0, 0, 1}}),
        SolutionFinder::CreateStateByRemovingMatches(p, {{1, 0, 0}}),
    };
    const auto groups = finder.GroupSolutionsBySymmetry(solutions, p);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].solutions.size(), 2u);
    EXPECT_EQ(groups[0].symmetryType, "d4");
    EXPECT_EQ(groups[1].solutions.size(), 1u);
    EXPECT_EQ(groups[1].symmetryType, "none");
}

TEST_F(SymmetryTest, TriangleSidesShareAKeyAndAddedSticksKeepTheirOwn) {
    // Each of the three keys below removes one side of the same triangle. Third turns carry the
    // sides into one another, so the keys must be equal although the moves differ in x, y or z.
    const auto p = SingleTriangle();
    const std::string left =
        TriangularSymmetryCanonicalizer::BuildCanonicalKey({{0, 0, 0, true}}, p, nullptr);
    const std::string right =
        TriangularSymmetryCanonicalizer::BuildCanonicalKey({{0, 0, 1, true}}, p, nullptr);
    const std::string base =
        TriangularSymmetryCanonicalizer::BuildCanonicalKey({{0, 1, 2, true}}, p, nullptr);
    EXPECT_EQ(left, right);
    EXPECT_EQ(left, base);
    EXPECT_TRUE(ShapeSymmetryDetector::HasRotationalSymmetry(&p));
    // An added stick lies on no stick of the working board, so nothing maps it.
    EXPECT_EQ(TriangularSymmetryCanonicalizer::BuildCanonicalKey({{1, 1, 2, false}}, p, nullptr),
              "1|1,1,2,0;");
}

TEST_F(SymmetryTest, GroupsOfOtherGridsAndEmptyTriangleFiguresAreSingletons) {
    SolutionFinder finder;
    // The board has no sticks, so there is no figure whose symmetry could relate the two
    // additions. The finder then falls back to one group per solution, without a key and with a
    // logged line. An empty list of solutions gives no groups.
    auto empty =
        MakePuzzle(Puzzle::ShapeModeType::TRIANGLE, Puzzle::GameMode::ADD, 1, Array3D<bool>(2, 2, 3));
    std::vector<SolutionFinder::GridState> solutions{
        SolutionFinder::CreateStateByAddingMatches(empty, {{0, 0, 2}}),
        SolutionFinder::CreateStateByAddingMatches(empty, {{1, 0, 2}})};
    const auto groups = finder.GroupSolutionsBySymmetry(solutions, empty);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].symmetryType, "none");
    EXPECT_FALSE(groups[0].canonicalKey.has_value());
    EXPECT_TRUE(log.Contains("Fallback: return every solution as its own group"));
    EXPECT_TRUE(finder.GroupSolutionsBySymmetry({}, empty).empty());
}

namespace {

using Slot3 = std::tuple<int, int, int>;

// The counts a symmetry must keep: triangles, hexagons and rhombi of the figure after the moves,
// counted with room around it so that no shape is lost at the edge of its grid.
std::tuple<int, int, int> TriangleGridCounts(const SolutionFinder::GridState& state) {
    const auto& grid = *state.Matches;
    SolutionFinder::GridDataProviderAdapter adapter(grid, {grid.Width() + 3, grid.Height() + 4, 1, 2});
    using namespace Marrowfen::Stickwright::Geometry;
    // A symmetry keeps all three counts, so two different triples prove that the solutions are not
    // images of each other. Equal triples alone do not prove that they are.
    return {TriangleShapeCalculator().Calculate(adapter, false).Shapes,
            HexagonShapeCalculator().Calculate(adapter, false).Shapes,
            QuadrangleShapeCalculator().Calculate(adapter, false).Shapes};
}

// The outline of an upward triangle of side n with its apex at vertex (apexX, 0), walked by the
// lattice's vertex geometry.
std::vector<Slot3> TriangleOutline(int apexX, int n) {
    using namespace StickGridTest;
    std::vector<Slot3> slots;
    auto add = [&](Vertex a, Vertex b) {
        // The slot is dereferenced without a check, so a and b must be neighbouring vertices of
        // the lattice.
        const auto s = *SlotBetween(a, b);
        slots.emplace_back(s[0], s[1], s[2]);
    };
    // l and r start together at the apex and go down the two sides, one row per step. After n
    // steps they stand in the same row, n vertices apart, so the loop for the base can compare x
    // alone. The outline has 3n sticks: 9 for side 3, 18 for side 6. Its base lies in row n, so
    // the grid needs a height of at least n + 1.
    Vertex l{apexX, 0}, r{apexX, 0};
    for (int i = 0; i < n; ++i) {
        add(l, DownLeft(l));
        add(r, DownRight(r));
        l = DownLeft(l);
        r = DownRight(r);
    }
    for (Vertex v = l; v.x < r.x; v = Right(v))
        add(v, Right(v));
    return slots;
}

Puzzle TrianglePuzzle(int w, int h, const std::vector<Slot3>& sticks) {
    Array3D<bool> shape(w, h, 3);
    for (const auto& [x, y, z] : sticks)
        shape.Set(x, y, z, true);
    auto p = MakePuzzle(Puzzle::ShapeModeType::TRIANGLE, Puzzle::GameMode::REMOVE, 1, shape);
    p.GameShapeValue = 0;
    return p;
}

} // namespace

// Solutions join a group only through a symmetry of the start figure, so every member of a
// group leaves a figure of the same shapes. Random figures mostly have no symmetry at all.
TEST_F(SymmetryTest, TriangleSolutionsShareAKeyOnlyThroughASymmetryOfTheFigure) {
    // The fixed seed repeats the same figures from run to run. The standard leaves the algorithm
    // of uniform_int_distribution open, so another standard library may draw other figures from
    // it.
    std::mt19937 rng(7);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    SolutionFinder finder;
    int joined = 0;
    for (int round = 0; round < (kUnderSanitizer ? 40 : 150); ++round) {
        const int w = uniform(2, 4), h = uniform(2, 4);
        std::vector<Slot3> sticks;
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                for (int z = 0; z < 3; ++z)
                    if (uniform(0, 99) < 60)
                        sticks.emplace_back(x, y, z);
        // With fewer than two sticks there is no pair to remove, and an empty list would give the
        // draws below the invalid range 0 to -1.
        if (sticks.size() < 2)
            continue;
        const auto p = TrianglePuzzle(w, h, sticks);
        std::vector<SolutionFinder::GridState> removals;
        for (const auto& [x, y, z] : sticks)
            removals.push_back(SolutionFinder::CreateStateByRemovingMatches(p, {{x, y, z}}));
        // Besides every single stick, up to eight pairs are removed. The two sticks are drawn
        // independently, so a draw that hits the same stick twice is dropped. A pair may return in
        // the opposite order, which leaves the same figure and so the same counts.
        for (int i = 0; i < 8; ++i) {
            const auto& a = sticks[static_cast<std::size_t>(uniform(0, static_cast<int>(sticks.size()) - 1))];
            const auto& b = sticks[static_cast<std::size_t>(uniform(0, static_cast<int>(sticks.size()) - 1))];
            if (a != b)
                removals.push_back(SolutionFinder::CreateStateByRemovingMatches(
                    p, {{std::get<0>(a), std::get<1>(a), std::get<2>(a)},
                        {std::get<0>(b), std::get<1>(b), std::get<2>(b)}}));
        }
        const auto groups = finder.GroupSolutionsBySymmetry(removals, p);
        for (const auto& g : groups) {
            // The set collects the distinct count triples of the group, so a size of 1 means that
            // all members agree.
            std::set<std::tuple<int, int, int>> counts;
            for (const auto& s : g.solutions) {
                // The recorded moves are replayed on the start figure, so the counts belong to
                // what the group stores and not to the states that were passed in.
                std::vector<SolutionFinder::Move> moves;
                for (const auto& m : s.moves)
                    moves.push_back({m.x, m.y, m.z, m.isRemove});
                counts.insert(TriangleGridCounts(
                    SolutionFinder::ApplyMovesToState(SolutionFinder::CreateInitialState(p), moves)));
            }
            SCOPED_TRACE(testing::Message() << "round " << round << ", key " << g.canonicalKey.value_or(""));
            EXPECT_EQ(counts.size(), 1u);
            // Groups with more than one member are counted because a group of one passes the check
            // above trivially. Without the final check on joined, a grouping that joined nothing
            // would pass.
            joined += g.solutions.size() > 1 ? 1 : 0;
        }
    }
    EXPECT_GT(joined, 0); // mirror-symmetric figures turn up among them
}

TEST_F(SymmetryTest, SymmetricTriangleFiguresJoinTheImagesOfARemoval) {
    using namespace StickGridTest;
    // A hexagon of six triangles around vertex (2, 1). The two rotations and the mirrors join the
    // six spokes into one orbit; the rim falls into two, as no transform turns it by 60 degrees.
    std::vector<Slot3> wheel;
    const Vertex c{2, 1};
    // The ring must go round in order: each vertex and the next, with the last wrapping to the
    // first, are neighbours and so have a rim stick between them. The figure gets six spokes and
    // six rim sticks.
    const std::vector<Vertex> ring{UpLeft(c), UpRight(c), Right(c), DownRight(c), DownLeft(c), Left(c)};
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const auto spoke = *SlotBetween(c, ring[i]);
        const auto rim = *SlotBetween(ring[i], ring[(i + 1) % ring.size()]);
        wheel.emplace_back(spoke[0], spoke[1], spoke[2]);
        wheel.emplace_back(rim[0], rim[1], rim[2]);
    }
    struct Case {
        const char* name;
        Puzzle puzzle;
        std::size_t groups;
    };
    const std::vector<Case> cases{
        {"wheel", TrianglePuzzle(4, 3, wheel), 3},
        // Side 3: the six sticks at the corners and the three in the middle of the sides.
        {"outline of side 3", TrianglePuzzle(4, 4, TriangleOutline(1, 3)), 2},
    };
    SolutionFinder finder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(ShapeSymmetryDetector::HasRotationalSymmetry(&c.puzzle));
        // Every stick of the figure is removed once, so the number of groups equals the number of
        // orbits of its sticks. The wheel has one orbit of spokes and two of rim sticks, hence 3.
        std::vector<SolutionFinder::GridState> removals;
        for (const auto& m : ShapeSymmetryDetector::ParseShapeToMatches(c.puzzle))
            removals.push_back(SolutionFinder::CreateStateByRemovingMatches(c.puzzle, {{m.X, m.Y, m.Z}}));
        EXPECT_EQ(finder.GroupSolutionsBySymmetry(removals, c.puzzle).size(), c.groups);
    }
}

// A BIG7 figure seven columns wide: the outline of a triangle of side 6. Its eighteen sticks fall
// into the orbits of the corners (6 sticks), of the sides' second sticks (6) and of their third (6).
TEST_F(SymmetryTest, ASymmetricFigureSevenColumnsWideKeepsItsSymmetry) {
    const auto outline = TriangleOutline(3, 6);
    int widest = 0;
    for (const auto& [x, y, z] : outline)
        widest = std::max(widest, x + 1);
    // The test is about the seventh column, so it first makes sure that the outline reaches x = 6.
    ASSERT_EQ(widest, 7);
    auto p = TrianglePuzzle(7, 7, outline);
    p.screenSize = Puzzle::ScreenSize::BIG7;
    EXPECT_TRUE(ShapeSymmetryDetector::HasRotationalSymmetry(&p));
    EXPECT_TRUE(ShapeSymmetryDetector::HasRotationalSymmetry120(&p));
    EXPECT_TRUE(ShapeSymmetryDetector::HasRotationalSymmetry240(&p));

    std::vector<SolutionFinder::GridState> removals;
    for (const auto& [x, y, z] : outline)
        removals.push_back(SolutionFinder::CreateStateByRemovingMatches(p, {{x, y, z}}));
    const auto groups = SolutionFinder().GroupSolutionsBySymmetry(removals, p);
    ASSERT_EQ(groups.size(), 3u);
    for (const auto& g : groups)
        EXPECT_EQ(g.solutions.size(), 6u);
    // The apex's two sticks and the base's two ends are images of each other.
    const std::string apex =
        TriangularSymmetryCanonicalizer::BuildCanonicalKey({{3, 0, 0, true}}, p, nullptr);
    // From row 0 to row 6 the left side passes x = 3, 3, 2, 2, 1, 1, 0 and the right side x = 3,
    // 4, 4, 5, 5, 6, 6. Their last sticks therefore start at (1, 5) and (6, 5), and the base runs
    // from (0, 6, 2) to (5, 6, 2). These five and the removed stick are the whole orbit of six at
    // the corners.
    for (const MoveInfo& image : {MoveInfo{3, 0, 1, true}, MoveInfo{0, 6, 2, true}, MoveInfo{5, 6, 2, true},
                                  MoveInfo{1, 5, 0, true}, MoveInfo{6, 5, 1, true}})
        EXPECT_EQ(TriangularSymmetryCanonicalizer::BuildCanonicalKey({image}, p, nullptr), apex);
}
