#include <gtest/gtest.h>

#include <random>

#include "game/Code/Geometry/Utils/FastShapeValidator.h"
#include "game/Code/Geometry/Utils/SolutionFinder.h"
#include "platform/Core/Log.h"
#include "tests/game/Code/Geometry/Utils/FinderPuzzles.h"

using namespace FinderTest;
using Marrowfen::Stickwright::Geometry::FastShapeValidator;
using Marrowfen::Stickwright::Geometry::HexagonShapeCalculator;
using Marrowfen::Stickwright::Geometry::QuadrangleShapeCalculator;
using Marrowfen::Stickwright::Geometry::SolutionFinder;
using Marrowfen::Stickwright::Geometry::SquareShapeCalculator;
using Marrowfen::Stickwright::Geometry::TriangleShapeCalculator;
using Kind = Puzzle::ShapeModeType;
using Shape = Puzzle::ShapeType;

namespace {

std::vector<S> Concat(std::vector<S> a, const std::vector<S>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Array3D<bool> FromList(int w, int h, int d, const std::vector<S>& sticks) {
    Array3D<bool> a(w, h, d);
    for (const auto& s : sticks)
        a.Set(s.x, s.y, s.z, true);
    return a;
}

// The triangle-grid hexagon of side 1 around vertex (2, 1) with its six spokes.
std::vector<S> SpokedHexagon() {
    return {{1, 0, 2}, {2, 0, 1}, {3, 1, 0}, {1, 2, 2}, {1, 1, 1}, {1, 0, 0},
            {1, 1, 2}, {2, 1, 2}, {1, 0, 1}, {2, 0, 0}, {2, 1, 0}, {2, 1, 1}};
}

class ValidationTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Log::SetStderrEnabled(false); }
    void TearDown() override { Platform::Log::SetStderrEnabled(true); }

    bool Valid(const Puzzle& p, const Array3D<bool>& grid, int expected = -1) {
        return finder.ValidateSolution(SolutionFinder::GridState(grid), p, expected);
    }

    SolutionFinder finder;
};

} // namespace

TEST_F(ValidationTest, IsolatedSticksArePreFilteredUnlessTheGoalIsTemplatesOnly) {
    auto squareWithStray = FromList(5, 3, 2, Concat(UnitSquare(0, 0), {{3, 2, 0}}));
    auto square = MakePuzzle(Kind::SQUARE, Puzzle::GameMode::REMOVE, 0, squareWithStray);
    square.GameShapeValue = 1;
    auto triangleWithStray = FromList(6, 4, 3, {{0, 0, 0}, {0, 0, 1}, {0, 1, 2}, {4, 2, 2}});
    auto triangle = MakePuzzle(Kind::TRIANGLE, Puzzle::GameMode::REMOVE, 0, triangleWithStray);
    triangle.GameShapeValue = 1;
    auto quadrangleOnly = triangle;
    quadrangleOnly.GameShapeValue = -1;
    quadrangleOnly.Targets = {{Shape::QUADRANGLE, 1}};
    auto templateOnly = square;
    templateOnly.GameShapeValue = -1;
    templateOnly.Solutions = std::vector{squareWithStray};

    struct Case {
        const char* name;
        Puzzle puzzle;
        Array3D<bool> grid;
        bool rejected;
    };
    const std::vector<Case> cases{
        {"square stray", square, squareWithStray, true},
        {"square alone", square, FromList(5, 3, 2, UnitSquare(0, 0)), false},
        {"triangle stray", triangle, triangleWithStray, true},
        {"triangle alone", triangle, FromList(6, 4, 3, {{0, 0, 0}, {0, 0, 1}, {0, 1, 2}}), false},
        {"rhombus target, stray", quadrangleOnly, triangleWithStray, true},
        // Only triangle and hexagon targets are counted early; a rhombus target is left to validation.
        {"rhombus target, no stray", quadrangleOnly, FromList(6, 4, 3, {{0, 0, 0}, {0, 0, 1}, {0, 1, 2}}),
         false},
        {"templates only", templateOnly, squareWithStray, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SolutionFinder::QuickRejectBeforeValidation(&c.grid, &c.puzzle), c.rejected);
        FastShapeValidator fast(c.puzzle, c.grid.Width(), c.grid.Height(), c.grid.Depth());
        EXPECT_EQ(fast.QuickReject(fast.FromGrid(c.grid)), c.rejected);
    }
}

TEST_F(ValidationTest, SticksMeetAcrossRowsAtTheVertexOfTheLatticeBelow) {
    struct Case {
        const char* name;
        std::vector<S> sticks;
        bool isolated;
    };
    const std::vector<Case> cases{
        {"/ on even row and the horizontal below it", {{2, 2, 0}, {1, 3, 2}}, false},
        {"\\ on even row and the horizontal below it", {{2, 2, 1}, {3, 3, 2}}, false},
        {"/ on odd row meets (x-1, y+1)", {{2, 1, 0}, {1, 2, 2}}, false},
        {"two sticks apart", {{0, 0, 2}, {4, 4, 2}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SolutionFinder::HasIsolatedTriangleEdge(FromList(6, 6, 3, c.sticks)), c.isolated);
    }
}

TEST_F(ValidationTest, EveryStickMustLieInACountedShape) {
    // A square with one stick touching it: the count is right, the stray stick is not in a shape.
    auto squarePlus = FromList(4, 3, 2, Concat(UnitSquare(0, 0), {{1, 0, 0}}));
    auto count = MakePuzzle(Kind::SQUARE, Puzzle::GameMode::REMOVE, 0, squarePlus);
    count.GameShapeValue = 1;
    auto targets = count;
    targets.GameShapeValue = -1;
    targets.Targets = {{Shape::SQUARE, 1}};
    for (const auto* p : {&count, &targets}) {
        SCOPED_TRACE(p->Targets.empty() ? "shape count" : "targets");
        EXPECT_FALSE(SolutionFinder::QuickRejectBeforeValidation(&squarePlus, p));
        EXPECT_FALSE(Valid(*p, squarePlus));
        EXPECT_TRUE(Valid(*p, squarePlus, 4)); // with the count the caller expects instead
        EXPECT_TRUE(Valid(*p, FromList(4, 3, 2, UnitSquare(0, 0))));
    }
}

TEST_F(ValidationTest, TheHexagonRuleOfThePuzzleIsPartOfTheShapeCount) {
    const auto grid = FromList(4, 3, 3, SpokedHexagon());
    SolutionFinder::GridDataProviderAdapter adapter(grid);
    ASSERT_EQ(HexagonShapeCalculator().Calculate(adapter, false).Shapes, 1);
    auto p = MakePuzzle(Kind::TRIANGLE, Puzzle::GameMode::REMOVE, 0, grid);
    p.GameShapeValue = TriangleShapeCalculator().Calculate(adapter, false).Shapes;
    for (int hexagon : {-1, 1, 2, 0}) {
        SCOPED_TRACE(hexagon);
        p.Hexagon = hexagon;
        const bool expected = hexagon == -1 || hexagon == 1;
        EXPECT_EQ(Valid(p, grid), expected);
        FastShapeValidator fast(p, 4, 3, 3);
        EXPECT_EQ(fast.Validate(fast.FromGrid(grid), -1), expected);
    }
}

TEST_F(ValidationTest, TemplatesMatchOnlyGridsOfTheirSizeAtTheirOffset) {
    const auto square = FromList(3, 2, 2, UnitSquare(0, 0));
    const auto shifted = FromList(3, 2, 2, UnitSquare(1, 0));
    struct Case {
        const char* name;
        Array3D<bool> state;
        int offsetX;
        bool equal;
    };
    const std::vector<Case> cases{
        {"same place", square, 0, true},
        {"shifted without offset", shifted, 0, false},
        {"shifted at the offset", shifted, 1, true},
        {"offset pushes sticks off the grid", FromList(3, 2, 2, {{2, 0, 1}}), 2, false},
        {"other size", FromList(4, 2, 2, UnitSquare(0, 0)), 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SolutionFinder::ValidateTemplateSolutions(c.state, {square}, c.offsetX, 0), c.equal);
    }
}

// The bitset validation must answer exactly as the calculators on any grid and goal.
TEST_F(ValidationTest, FastValidationAgreesWithTheCalculatorsOnRandomGrids) {
    std::mt19937 rng(20240611);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const SquareShapeCalculator squares;
    const TriangleShapeCalculator triangles;
    const HexagonShapeCalculator hexagons;
    const QuadrangleShapeCalculator quadrangles;
    int positives = 0, rejections = 0;
    const int rounds = 6000;
    for (int round = 0; round < rounds; ++round) {
        const bool triangle = round % 2 == 0;
        const int w = uniform(1, triangle ? 8 : 7), h = uniform(1, triangle ? 9 : 7), d = triangle ? 3 : 2;
        Array3D<bool> grid(w, h, d);
        const int density = uniform(40, 100);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                for (int z = 0; z < d; ++z)
                    grid.Set(x, y, z, uniform(1, 100) <= density);
        SolutionFinder::GridDataProviderAdapter adapter(grid);
        auto p = MakePuzzle(triangle ? Kind::TRIANGLE : Kind::SQUARE, Puzzle::GameMode::REMOVE, 0, grid);
        const int goal = round / 2 % 3;
        auto actualOr = [&](int actual) { return uniform(0, 2) == 0 ? uniform(0, 6) : actual; };
        if (goal == 0) {
            p.IsEqualShapes = uniform(0, 1) == 1;
            const auto& main =
                triangle ? static_cast<const Marrowfen::Stickwright::Geometry::ShapeCalculator&>(triangles)
                         : squares;
            p.GameShapeValue = actualOr(main.Calculate(adapter, p.IsEqualShapes).Shapes);
            const int hexagon = uniform(0, 2);
            p.Hexagon = hexagon == 0   ? -1
                        : hexagon == 1 ? hexagons.Calculate(adapter, false).Shapes
                                       : uniform(0, 2);
        } else if (goal == 1) {
            const std::vector<std::pair<Shape, const Marrowfen::Stickwright::Geometry::ShapeCalculator*>>
                kinds{{Shape::QUADRANGLE, &quadrangles},
                      {Shape::TRIANGLE, &triangles},
                      {Shape::SQUARE, &squares},
                      {Shape::HEXAGON, &hexagons}};
            for (const auto& [type, calculator] : kinds)
                if (uniform(0, 1) == 1)
                    p.Targets.emplace_back(type, actualOr(calculator->Calculate(adapter, false).Shapes));
            if (p.Targets.empty())
                p.Targets.emplace_back(triangle ? Shape::TRIANGLE : Shape::SQUARE, 1);
        } else {
            // Templates: the grid itself placed at an offset, and a random one.
            p.SolutionOffsetX = uniform(-1, 1);
            p.SolutionOffsetY = uniform(-1, 1);
            Array3D<bool> placed(w, h, d), noise(w, h, d);
            for (int x = 0; x < w; ++x)
                for (int y = 0; y < h; ++y)
                    for (int z = 0; z < d; ++z) {
                        placed.Set(
                            x, y, z,
                            SolutionFinder::IsMatchAt(grid, x + p.SolutionOffsetX, y + p.SolutionOffsetY, z));
                        noise.Set(x, y, z, uniform(0, 1) == 1);
                    }
            p.Solutions = std::vector{noise, placed};
            if (uniform(0, 3) == 0)
                p.Solutions = std::vector{noise};
        }
        const int present = SolutionFinder::CountMatches(adapter);
        const int expected = std::vector<int>{-1, present, present - 1,
                                              uniform(0, present)}[static_cast<std::size_t>(uniform(0, 3))];

        FastShapeValidator fast(p, w, h, d);
        const auto bits = fast.FromGrid(grid);
        const bool rejectRef = SolutionFinder::QuickRejectBeforeValidation(&grid, &p);
        const bool validRef = finder.ValidateSolution(SolutionFinder::GridState(grid), p, expected);
        SCOPED_TRACE(testing::Message()
                     << "round " << round << " " << w << "x" << h << "x" << d << " goal " << goal);
        ASSERT_EQ(fast.QuickReject(bits), rejectRef);
        ASSERT_EQ(fast.Validate(bits, expected), validRef);
        positives += validRef ? 1 : 0;
        rejections += rejectRef ? 1 : 0;
    }
    // The sample must exercise both answers of both checks.
    EXPECT_GT(positives, rounds / 50);
    EXPECT_GT(rejections, rounds / 50);
    EXPECT_LT(rejections, rounds - rounds / 50);
}
