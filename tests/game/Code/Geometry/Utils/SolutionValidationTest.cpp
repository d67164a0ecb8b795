/*
 * Checks the test of whether a grid solves a puzzle, and the searches built on it, by holding two
 * implementations against each other. One is the finder's pre-filter and validation, which use the
 * shape calculators; the other is FastShapeValidator, which works on a grid turned into bits.
 * Small tables first fix the rules for stray sticks, covered sticks, hexagons and templates.
 * Random grids then compare the two validators, and random puzzles compare the finder's searches
 * with plain loops over every candidate. The random tests end with checks that the sample held
 * enough cases of the kinds they are meant to cover.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>

#include "game/Code/Geometry/Utils/FastShapeValidator.h"
#include "game/Code/Geometry/Utils/SolutionFinder.h"
#include "platform/Core/Log.h"
#include "tests/game/Code/Geometry/Utils/FinderPuzzles.h"
#include "tests/game/Code/Geometry/Utils/Sanitizers.h"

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

// The first list is taken by value, so the caller's list stays as it was while the copy grows.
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
    // The first six sticks are the rim, the last six are the spokes.
    return {{1, 0, 2}, {2, 0, 1}, {3, 1, 0}, {1, 2, 2}, {1, 1, 1}, {1, 0, 0},
            {1, 1, 2}, {2, 1, 2}, {1, 0, 1}, {2, 0, 0}, {2, 1, 0}, {2, 1, 1}};
}

// A shape-count goal (0) or a target goal (1) read off a grid, the counts now and then changed
// by actualOr; uniform(lo, hi) draws the choices.
template <class Uniform, class ActualOr>
void SetCountGoal(Puzzle& p, int goal, const Marrowfen::Stickwright::Geometry::IGridDataProvider& grid,
                  Uniform& uniform, ActualOr& actualOr) {
    using Marrowfen::Stickwright::Geometry::ShapeCalculator;
    // The calculators are static because this runs thousands of times; they are built once and
    // shared by the calls.
    static const SquareShapeCalculator squares;
    static const TriangleShapeCalculator triangles;
    static const HexagonShapeCalculator hexagons;
    static const QuadrangleShapeCalculator quadrangles;
    const bool triangle = p.ShapeMode == Kind::TRIANGLE;
    if (goal == 0) {
        p.IsEqualShapes = uniform(0, 1) == 1;
        const auto& main = triangle ? static_cast<const ShapeCalculator&>(triangles) : squares;
        p.GameShapeValue = actualOr(main.Calculate(grid, p.IsEqualShapes).Shapes);
        // One draw in three gives -1, which switches the hexagon rule off, one gives the grid's
        // real number of hexagons, and one gives a number from 0 to 2 that may or may not fit. A
        // required 0 is a rule of its own, unlike -1.
        const int hexagon = uniform(0, 2);
        p.Hexagon = hexagon == 0 ? -1 : hexagon == 1 ? hexagons.Calculate(grid, false).Shapes : uniform(0, 2);
        return;
    }
    const std::vector<std::pair<Shape, const ShapeCalculator*>> kinds{{Shape::QUADRANGLE, &quadrangles},
                                                                      {Shape::TRIANGLE, &triangles},
                                                                      {Shape::SQUARE, &squares},
                                                                      {Shape::HEXAGON, &hexagons}};
    // Each kind joins with an even chance whatever the grid is, so squares can also be asked for
    // on a triangle grid.
    for (const auto& [type, calculator] : kinds)
        if (uniform(0, 1) == 1)
            p.Targets.emplace_back(type, actualOr(calculator->Calculate(grid, false).Shapes));
    // Four even draws leave the list empty one time in sixteen. A single target of the grid's main
    // shape then keeps the puzzle from having no goal.
    if (p.Targets.empty())
        p.Targets.emplace_back(triangle ? Shape::TRIANGLE : Shape::SQUARE, 1);
}

class ValidationTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Log::SetStderrEnabled(false); }
    void TearDown() override { Platform::Log::SetStderrEnabled(true); }

    // With expected at -1 the shapes must cover the sticks that are on the grid; another value
    // replaces that number.
    bool Valid(const Puzzle& p, const Array3D<bool>& grid, int expected = -1) {
        return finder.ValidateSolution(SolutionFinder::GridState(grid), p, expected);
    }

    SolutionFinder finder;
};

} // namespace

TEST_F(ValidationTest, IsolatedSticksArePreFilteredUnlessTheGoalIsTemplatesOnly) {
    // The square's points reach no further than (1, 1), while the stray stick starts at (3, 2), so
    // it touches nothing. The triangle grid gets a stray stick in the same way at (4, 2, 2).
    auto squareWithStray = FromList(5, 3, 2, Concat(UnitSquare(0, 0), {{3, 2, 0}}));
    auto square = MakePuzzle(Kind::SQUARE, Puzzle::GameMode::REMOVE, 0, squareWithStray);
    square.GameShapeValue = 1;
    auto triangleWithStray = FromList(6, 4, 3, {{0, 0, 0}, {0, 0, 1}, {0, 1, 2}, {4, 2, 2}});
    auto triangle = MakePuzzle(Kind::TRIANGLE, Puzzle::GameMode::REMOVE, 0, triangleWithStray);
    triangle.GameShapeValue = 1;
    auto quadrangleOnly = triangle;
    quadrangleOnly.GameShapeValue = -1;
    quadrangleOnly.Targets = {{Shape::QUADRANGLE, 1}};
    // With a template as the only goal the whole grid is compared, and a lone stick may belong to
    // the picture. Here the template is the grid with its stray stick, so the pre-filter must let
    // it through.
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
    // Both pre-filters run over the same table. The bitset validator is built for one puzzle and
    // one grid size, so each case needs its own.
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
    // On an even row, "/" at (2, 2) ends at the vertex (2, 3), where the horizontal (1, 3, 2) also
    // ends, and "\" ends at (3, 3), where (3, 3, 2) begins. On an odd row the lower ends lie one
    // column further left: "/" at (2, 1) ends at (1, 2). Using one rule for both parities would
    // report touching sticks as isolated or miss real gaps.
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
    // The extra stick starts at the corner (1, 0) of the square, so the pre-filter sees no
    // isolated stick and passes the grid on. Validation then finds one square, as asked, but it
    // covers 4 of the 5 sticks. That fails by default and passes when the caller expects 4. The
    // rule must hold for a shape count and for targets alike.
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
    // The triangle count is read off the grid itself, so only the hexagon rule can decide the
    // outcome.
    p.GameShapeValue = TriangleShapeCalculator().Calculate(adapter, false).Shapes;
    for (int hexagon : {-1, 1, 2, 0}) {
        SCOPED_TRACE(hexagon);
        p.Hexagon = hexagon;
        // The grid has one hexagon. The rule -1 is off and 1 fits, while 2 and 0 both fail: 0
        // demands that there be none.
        const bool expected = hexagon == -1 || hexagon == 1;
        EXPECT_EQ(Valid(p, grid), expected);
        // The validator is built from the puzzle, so a new one is made after each change of the
        // rule.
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
    // The offset is added to the template's place: at offset 1 the template's stick at x = 0 is
    // looked for at x = 1. At offset 2 the left side lands on the state's one stick (2, 0, 1), but
    // the right side would need x = 3, outside a grid 3 wide. A grid 4 wide is refused although it
    // holds the same sticks.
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
    int positives = 0, rejections = 0;
    const int rounds = 6000;
    for (int round = 0; round < rounds; ++round) {
        // Even rounds use the triangle grid and odd ones the square grid. The goal changes every
        // two rounds, so six rounds in a row cover both grids with a shape count, targets and
        // templates.
        const bool triangle = round % 2 == 0;
        const int w = uniform(1, triangle ? 8 : 7), h = uniform(1, triangle ? 9 : 7), d = triangle ? 3 : 2;
        Array3D<bool> grid(w, h, d);
        // The density is drawn per grid, from 40 to 100 percent. Dense grids hold many shapes,
        // sparse ones more isolated sticks, so both answers come up.
        const int density = uniform(40, 100);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                for (int z = 0; z < d; ++z)
                    grid.Set(x, y, z, uniform(1, 100) <= density);
        SolutionFinder::GridDataProviderAdapter adapter(grid);
        auto p = MakePuzzle(triangle ? Kind::TRIANGLE : Kind::SQUARE, Puzzle::GameMode::REMOVE, 0, grid);
        const int goal = round / 2 % 3;
        // One time in three the real count is replaced by a number from 0 to 6, which makes most
        // such goals wrong but can still hit the right one.
        auto actualOr = [&](int actual) { return uniform(0, 2) == 0 ? uniform(0, 6) : actual; };
        if (goal < 2) {
            SetCountGoal(p, goal, adapter, uniform, actualOr);
        } else {
            // Templates: the grid itself placed at an offset, and a random one.
            p.SolutionOffsetX = uniform(-1, 1);
            p.SolutionOffsetY = uniform(-1, 1);
            // The template slot x takes the grid's slot x + offset, the same shift that validation
            // applies. At offset 1 the template's last column reads past the grid and the grid's
            // column 0 is not copied, so the edges are covered too.
            Array3D<bool> placed(w, h, d), noise(w, h, d);
            for (int x = 0; x < w; ++x)
                for (int y = 0; y < h; ++y)
                    for (int z = 0; z < d; ++z) {
                        placed.Set(
                            x, y, z,
                            SolutionFinder::IsMatchAt(grid, x + p.SolutionOffsetX, y + p.SolutionOffsetY, z));
                        noise.Set(x, y, z, uniform(0, 1) == 1);
                    }
            // The noise stands before the fitting template, so a validator that looked at the
            // first one alone would be caught. One time in four the noise is left as the sole
            // template.
            p.Solutions = std::vector{noise, placed};
            if (uniform(0, 3) == 0)
                p.Solutions = std::vector{noise};
        }
        // The expected count is absent (-1), right, one too low, or a random number up to the real
        // one. On an empty grid one too low is -1 as well.
        const int present = SolutionFinder::CountMatches(adapter);
        const int expected = std::vector<int>{-1, present, present - 1,
                                              uniform(0, present)}[static_cast<std::size_t>(uniform(0, 3))];

        FastShapeValidator fast(p, w, h, d);
        const auto bits = fast.FromGrid(grid);
        // The calculators' answers are the reference. The first difference ends the test, and the
        // trace names the round, the size and the goal that produced it.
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
    // With 6000 rounds the bounds ask for more than 120 valid grids, more than 120 rejected ones
    // and more than 120 that the pre-filter lets through. Without them two checks that gave a
    // constant answer could agree all the way.
    EXPECT_GT(rejections, rounds / 50);
    EXPECT_LT(rejections, rounds - rounds / 50);
}

namespace {

// A figure made of a few whole shapes of the puzzle's grid, so that many candidates near it are
// answers: the shapes the bitset validation counts, picked at random and laid together.
std::vector<S> FigureOfShapes(const Puzzle& grid, int w, int h, int d, std::mt19937& rng) {
    // The probe is a copy whose goal is reduced to one shape count, so that the validator lists
    // the shapes of the grid's main kind and front() has an entry to read. The caller's puzzle is
    // left alone.
    auto probe = grid;
    probe.Targets.clear();
    probe.GameShapeValue = 1;
    probe.IsEqualShapes = std::uniform_int_distribution<int>(0, 2)(rng) != 0; // mostly small shapes
    const FastShapeValidator fast(probe, w, h, d);
    const auto shapes = fast.GoalCounts()->front().shapes;
    std::vector<S> sticks;
    // A grid too small for a shape gives an empty figure, and the draw below would otherwise get
    // the invalid range 0 to -1. The caller skips such a round because there is no stick to work
    // with.
    if (shapes.empty())
        return sticks;
    FastShapeValidator::Bits figure;
    const int count = std::uniform_int_distribution<int>(1, 3)(rng);
    // Shapes are drawn with repetition and joined by OR, so a side shared by two shapes stays one
    // stick and drawing the same shape twice changes nothing.
    for (int i = 0; i < count; ++i) {
        const auto& shape = shapes[static_cast<std::size_t>(
            std::uniform_int_distribution<int>(0, int(shapes.size()) - 1)(rng))];
        for (std::size_t j = 0; j < figure.w.size(); ++j)
            figure.w[j] |= shape.w[j];
    }
    // The bits are turned back into sticks by asking for the index of every slot, so this code
    // does not depend on how the validator lays them out.
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            for (int z = 0; z < d; ++z)
                if (figure.Test(fast.FlatIndex(x, y, z)))
                    sticks.push_back({x, y, z});
    return sticks;
}

// The defaulted comparison covers every field, including the order of the answers and of the moves
// inside them. A search that found the same set in another order would differ.
struct SearchOutcome {
    std::vector<std::vector<SolutionFinder::Move>> answers;
    std::int64_t tested, candidates;
    std::string stoppedBy;
    std::string lastLine;
    bool operator==(const SearchOutcome&) const = default;
};

// The remove, add and move searches written out as plain loops over listed subsets: every
// candidate tested in order, pre-filtered and checked by the calculators, with the searches'
// limits. The reference for everything the finder's searches keep and report.
SearchOutcome SearchEveryCandidate(const Puzzle& p, int maxSolutions, std::int64_t maxStates,
                                   std::int64_t removeCap) {
    SolutionFinder f;
    const std::int32_t k = p.GameModeValue;
    const auto sticks = SolutionFinder::GetAllMatchPositions(p);
    const auto empty = SolutionFinder::GetAllEmptyMatchPositions(p);
    const auto n = static_cast<std::int32_t>(sticks.size()), e = static_cast<std::int32_t>(empty.size());
    // Lists the subsets of k items in the generator's order, at most cap of them. The number of
    // combinations is the other bound, so a large cap does not ask for more than exist.
    auto subsets = [&](const SolutionFinder::SlotList& items, std::int64_t cap) {
        std::vector<SolutionFinder::Slot> current;
        std::vector<SolutionFinder::SlotList> all;
        f.GenerateCombinations(
            items, k, 0, current, all,
            std::min(SolutionFinder::CalculateCombinations(std::int64_t(items.size()), k), cap));
        return all;
    };
    SearchOutcome out{};
    std::int64_t tested = 0;
    // Counts the candidate as tested before any filter, so rejected ones count too. The result is
    // true only for an answer that was kept, and the loops below rely on that when they look at
    // the limits.
    auto check = [&](const SolutionFinder::SlotList& remove, const SolutionFinder::SlotList& add,
                     int expected) {
        ++tested;
        // A move is pre-filtered from the two lists alone, before a state is built. A pure removal
        // or addition has no such shortcut, so its state is built first and given to the general
        // pre-filter.
        if (!remove.empty() && !add.empty()
                ? SolutionFinder::QuickRejectMoveBeforeState(p, remove, add)
                : [&] {
                      const auto state = SolutionFinder::CreateStateByMovingMatches(p, remove, add);
                      return SolutionFinder::QuickRejectBeforeValidation(&*state.Matches, &p);
                  }())
            return false;
        const auto state = SolutionFinder::CreateStateByMovingMatches(p, remove, add);
        if (!f.ValidateSolution(state, p, expected))
            return false;
        out.answers.push_back(state.Moves);
        return true;
    };
    const auto kept = [&] { return static_cast<std::int64_t>(out.answers.size()); };
    // The last argument of check is the number of sticks the result must have: n - k after
    // removing, n + k after adding and n after moving. Removal is bounded by removeCap, the other
    // two modes by maxStates.
    switch (p.gameMode) {
    case Puzzle::GameMode::REMOVE:
        out.candidates = SolutionFinder::CalculateCombinations(n, k);
        // The solution limit is looked at after an answer is kept, so a limit of 0 still yields
        // one answer here and in the add loop, if there is one. The move loop checks before its
        // first candidate and yields none.
        for (const auto& r : subsets(sticks, removeCap))
            if (check(r, {}, n - k) && kept() >= maxSolutions)
                break;
        break;
    case Puzzle::GameMode::ADD:
        out.candidates = SolutionFinder::CalculateCombinations(e, k);
        for (const auto& a : subsets(empty, maxStates))
            if (check({}, a, n + k) && kept() >= maxSolutions)
                break;
        break;
    default: {
        out.candidates =
            SolutionFinder::CalculateCombinations(n, k) * SolutionFinder::CalculateCombinations(e, k);
        const auto adds = subsets(empty, maxStates);
        // maxStates is looked at before each removal and after a kept answer, not after every
        // candidate. With 4 additions, a limit of 5 and no answers, the second removal starts at 4
        // tested and runs on to 8. The finder's count must come out the same.
        for (const auto& r : subsets(sticks, maxStates)) {
            if (tested >= maxStates || kept() >= maxSolutions)
                break;
            bool stop = false;
            for (const auto& a : adds)
                if (check(r, a, n) && (tested >= maxStates || kept() >= maxSolutions)) {
                    stop = true;
                    break;
                }
            if (stop)
                break;
        }
    }
    }
    out.tested = tested;
    // A search that tested every candidate counts as complete even if the last one also reached
    // the solution limit. A removal cut short by its subset cap is reported as "max-states".
    out.stoppedBy = tested >= out.candidates ? "" : kept() >= maxSolutions ? "max-solutions" : "max-states";
    return out;
}

} // namespace

// The searches on the incremental walk (and on the bitset checks, for stored solutions) keep the
// very answers, in the same order, and report the same counts as the calculators checking every
// candidate, whatever the limits; and they do so on one thread or several.
TEST_F(ValidationTest, TheSearchesFindWhatTheCalculatorsFindCandidateByCandidate) {
    std::mt19937 rng(20250107);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Platform::Log::Capture log;
    auto search = [&](const Puzzle& p, bool fast, int threads, int maxSolutions, std::int64_t maxStates,
                      std::int64_t removeCap) {
        // Every run gets a new finder and a cleared log, so neither the statistics nor the last
        // line can come from the run before.
        SolutionFinder f;
        f.SetFastValidation(fast);
        f.SetThreads(threads);
        f.SetRemoveSubsetCap(removeCap);
        log.Clear();
        SearchOutcome out;
        for (const auto& s : f.FindAllSolutions(p, maxSolutions, maxStates, {},
                                                SolutionFinder::SearchStrategy::Combinatorial))
            out.answers.push_back(s.Moves);
        out.tested = f.LastSearch().Tested;
        out.candidates = f.LastSearch().Candidates;
        out.stoppedBy = f.LastSearch().StoppedBy;
        const auto lines = log.Lines();
        out.lastLine = lines.empty() ? "" : lines.back().text;
        return out;
    };
    const int rounds = kUnderSanitizer ? 60 : 400;
    int answered = 0, cut = 0;
    for (int round = 0; round < rounds; ++round) {
        const bool triangle = round % 2 == 0;
        const int w = uniform(triangle ? 2 : 3, 5), h = uniform(triangle ? 2 : 3, 5), d = triangle ? 3 : 2;
        // The mode changes every two rounds and the goal every six, so eighteen rounds cover both
        // grids, the three modes and the three kinds of goal in every combination.
        const auto mode =
            std::vector<Puzzle::GameMode>{Puzzle::GameMode::REMOVE, Puzzle::GameMode::ADD,
                                          Puzzle::GameMode::MOVE}[static_cast<std::size_t>(round / 2 % 3)];
        auto p = MakePuzzle(triangle ? Kind::TRIANGLE : Kind::SQUARE, mode, 1, Array3D<bool>(w, h, d));
        // The solved figure, and the start: k of its sticks taken away, k others put down.
        const auto solved = FigureOfShapes(p, w, h, d, rng);
        std::vector<S> start = solved, outside;
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                for (int z = 0; z < d; ++z)
                    if (std::none_of(solved.begin(), solved.end(),
                                     [&](const S& s) { return s.x == x && s.y == y && s.z == z; }))
                        outside.push_back({x, y, z});
        std::shuffle(start.begin(), start.end(), rng);
        std::shuffle(outside.begin(), outside.end(), rng);
        int k = uniform(1, 3);
        const bool removes = mode != Puzzle::GameMode::ADD, adds = mode != Puzzle::GameMode::REMOVE;
        // k cannot exceed the sticks that can be taken from the figure or the slots free to put
        // others in. An empty figure or a full board makes it 0, and the round is skipped.
        k = std::min({k, static_cast<int>(outside.size()), static_cast<int>(start.size())});
        if (k < 1)
            continue;
        // The start is the solved figure disturbed backwards: sticks the player has to add are
        // taken away, and sticks to be removed are put in from outside. Undoing both is one
        // candidate of the search, and it rebuilds the solved figure.
        if (adds)
            start.erase(start.begin(), start.begin() + k);
        if (removes)
            start.insert(start.end(), outside.begin(), outside.begin() + k);
        p.GameModeValue = k;
        p.Shape = FromList(w, h, d, start);
        const auto n = static_cast<std::int64_t>(start.size()), e = std::int64_t{w} * h * d - n;
        const std::int64_t size = (removes ? SolutionFinder::CalculateCombinations(n, k) : 1) *
                                  (adds ? SolutionFinder::CalculateCombinations(e, k) : 1);
        // The reference builds and validates candidates one at a time, so larger searches are left
        // out to keep the run short.
        if (size > (kUnderSanitizer ? 3000 : 20000))
            continue;

        // The goal, mostly what the solved figure has.
        const auto solvedGrid = FromList(w, h, d, solved);
        // The goal is read off the solved figure, not off the start. One time in four a count is
        // shifted by -1, 0 or 1, but not below 0, so some puzzles have other answers or none.
        SolutionFinder::GridDataProviderAdapter adapter(solvedGrid);
        auto actualOr = [&](int actual) {
            return uniform(0, 3) == 0 ? std::max(0, actual + uniform(-1, 1)) : actual;
        };
        const int goal = round / 6 % 3;
        if (goal < 2) {
            SetCountGoal(p, goal, adapter, uniform, actualOr);
        } else {
            p.Solutions = std::vector{solvedGrid};
        }

        // Limits that cut the search now and then.
        const int maxSolutions =
            uniform(0, 3) == 0 ? uniform(0, 3) : std::numeric_limits<std::int32_t>::max();
        // A drawn limit can be anything from 0 to the size of the search. The usual values of
        // 1000000 and 100000 lie above the 20000 candidates allowed per round, so they do not cut
        // it.
        const std::int64_t maxStates = uniform(0, 3) == 0 ? uniform(0, static_cast<int>(size)) : 1000000;
        const std::int64_t removeCap = uniform(0, 3) == 0 ? uniform(0, static_cast<int>(size)) : 100000;

        SCOPED_TRACE(testing::Message()
                     << "round " << round << ": " << (triangle ? "triangle " : "square ") << w << "x" << h
                     << " " << Marrowfen::Stickwright::Domain::EnumName(mode) << " " << k << ", goal " << goal
                     << ", limits " << maxSolutions << " " << maxStates << " " << removeCap);
        // The reference runs once per round, and both kinds of check and both thread counts are
        // held against it.
        auto reference = SearchEveryCandidate(p, maxSolutions, maxStates, removeCap);
        for (bool fast : {true, false}) {
            SCOPED_TRACE(fast ? "fast" : "calculators");
            const auto one = search(p, fast, 1, maxSolutions, maxStates, removeCap);
            reference.lastLine = one.lastLine; // the reference writes no log
            ASSERT_EQ(one, reference);
            // Several threads: the same, down to the search's last log line.
            ASSERT_EQ(search(p, fast, 3, maxSolutions, maxStates, removeCap), one);
        }
        answered += reference.answers.empty() ? 0 : 1;
        cut += reference.stoppedBy.empty() ? 0 : 1;
    }
    // The sample must hold many searches with answers, and some that a limit cut.
    EXPECT_GT(answered, rounds / 4);
    // Skipped rounds count towards rounds but add nothing here, so the bounds also limit how many
    // may be skipped. With 400 rounds more than 100 searches need an answer and more than 20 must
    // be cut; with 60 rounds it is more than 15 and more than 3.
    EXPECT_GT(cut, rounds / 20);
}
