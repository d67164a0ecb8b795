#include <gtest/gtest.h>

#include "game/Code/Geometry/Utils/ShapeSymmetryDetector.h"
#include "game/Code/Geometry/Utils/SolutionFinder.h"
#include "game/Code/Geometry/Utils/SquareSymmetryCanonicalizer.h"
#include "game/Code/Geometry/Utils/SquareSymmetryTransformService.h"
#include "game/Code/Geometry/Utils/TriangularSymmetryCanonicalizer.h"
#include "platform/Core/Log.h"
#include "tests/game/Code/Geometry/Utils/FinderPuzzles.h"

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
    Platform::Log::Capture log;
};

std::string SquareKey(const std::vector<MoveInfo>& moves, const Puzzle& p) {
    SquareSymmetryTransformService service;
    return *SquareSymmetryCanonicalizer::BuildCanonicalKey(&moves, p, &service);
}

// Three unit squares in an L inside a 3 x 3 point box: only the diagonal mirror keeps it.
Puzzle LShape() {
    Array3D<bool> shape(3, 3, 2);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}})
        for (const auto& s : UnitSquare(x, y))
            shape.Set(s.x, s.y, s.z, true);
    auto p = MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::REMOVE, 1, shape);
    p.GameShapeValue = 2;
    return p;
}

Puzzle SingleTriangle() {
    auto p = MakePuzzle(Puzzle::ShapeModeType::TRIANGLE, Puzzle::GameMode::REMOVE, 1,
                        Grid(2, 2, 3, {{0, 0, 0}, {0, 0, 1}, {0, 1, 2}}));
    p.GameShapeValue = 0;
    return p;
}

} // namespace

TEST_F(SymmetryTest, KeyTextIsSortedAndCounted) {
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
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.variant));
        EXPECT_EQ(SquareSymmetryCanonicalizer::MapPoint(1, 0, 4, 3, c.variant), c.image);
    }
    EXPECT_THROW(SquareSymmetryCanonicalizer::MapPoint(1, 0, 4, 3, static_cast<Variant>(8)),
                 Platform::ArgumentOutOfRangeError);
}

TEST_F(SymmetryTest, ASquareSolutionAndItsRotationShareAKey) {
    const auto p = RemoveTwoLeaveTwo();
    const std::vector<MoveInfo> a{{0, 1, 0, true}, {1, 0, 1, true}};
    const std::vector<MoveInfo> rotated{{1, 1, 0, true}, {1, 0, 1, true}};
    const std::vector<MoveInfo> reordered{{1, 0, 1, true}, {0, 1, 0, true}};
    EXPECT_EQ(SquareKey(a, p), SquareKey(rotated, p));
    EXPECT_EQ(SquareKey(a, p), SquareKey(reordered, p));
}

TEST_F(SymmetryTest, VariantsThatChangeTheFigureDoNotJoinSolutions) {
    const auto p = LShape();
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
    EXPECT_EQ(groups[0].solutions[0], SolutionFinder::ConvertToSolutionInfo(solutions[0]));
    EXPECT_TRUE(log.Contains("[SolutionFinder] Grouped 4 solutions into 1 groups (square D4 canonical)"));
}

TEST_F(SymmetryTest, InequivalentSolutionsOfAnAsymmetricFigureStayApart) {
    SolutionFinder finder;
    const auto p = LShape();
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
