/*
 * Checks when a position counts as won. A puzzle is given shape targets, stored solutions or a
 * shape count, a board is built from it, checkWinState is called directly, and TakeWin tells
 * whether the victory came. As no tap is made, a MOVE puzzle has zero moves: a limit of 0 or -1
 * meets the move rule at once and a positive one fails it. The puzzle's rules must therefore be
 * complete before the check runs.
 */
#include "game/Code/Features/Grid/NewTriangleGridViewModel.h"
#include "game/Code/Features/Grid/SquareGridViewModel.h"
#include "tests/game/Code/Features/Grid/BoardFixture.h"

using namespace BoardTest;
using Features::Grid::NewTriangleGridViewModel;
using Features::Grid::SquareGridViewModel;

namespace {

// Each stick is x, y and direction. The squares share the vertical stick (1, 0, 1), so 7 sticks
// make both and none is left over.
const std::initializer_list<Stick> kTwoSquares{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0},
                                               {0, 0, 1}, {1, 0, 1}, {2, 0, 1}};

// A hexagon of six triangles around figure point (1, 1) of a triangle figure.
const std::initializer_list<Stick> kHexagon{{0, 0, 2}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}, {0, 1, 2}, {1, 1, 2},
                                            {0, 1, 1}, {1, 1, 0}, {1, 1, 1}, {2, 1, 0}, {0, 0, 0}, {0, 2, 2}};

class WinCheck : public BoardFixture {};

} // namespace

TEST_F(WinCheck, RulesApplyInOrderTargetsSolutionsThenShapeCount) {
    struct Case {
        const char* name;
        std::vector<std::pair<Puzzle::ShapeType, int>> targets;
        // gsv is the number of shapes wanted, and -1 leaves the decision to the stored solutions.
        // gmv is the number of moves needed, -1 for any number; hexagon is a further count, with
        // -1 for no such rule.
        int gsv, gmv, hexagon;
        bool withSolution, solutionMatches, strayStick;
        bool wins;
    };
    // The rows carry values for later rules to prove the order. The met target wins although 7
    // shapes and 5 hexagons are asked, and the missed target loses although a count of 2 would be
    // met, so once targets exist the later rules are not consulted. A stored solution wins at gmv
    // 3 with no move made, so it does not wait for the move count.
    const Case cases[] = {
        {"square target met", {{Puzzle::ShapeType::SQUARE, 2}}, 7, 0, 5, false, false, false, true},
        {"square target missed", {{Puzzle::ShapeType::SQUARE, 3}}, 2, 0, -1, false, false, false, false},
        {"other kinds are skipped on a square board",
         {{Puzzle::ShapeType::TRIANGLE, 4}, {Puzzle::ShapeType::SQUARE, 2}, {Puzzle::ShapeType::HEXAGON, 1}},
         -1,
         0,
         -1,
         false,
         false,
         false,
         true},
        {"targets need every stick in a shape",
         {{Puzzle::ShapeType::SQUARE, 2}},
         -1,
         0,
         -1,
         false,
         false,
         true,
         false},
        {"targets need the move count",
         {{Puzzle::ShapeType::SQUARE, 2}},
         -1,
         1,
         -1,
         false,
         false,
         false,
         false},
        {"stored solution found", {}, -1, 3, -1, true, true, false, true},
        {"stored solution found despite a stray stick", {}, -1, 3, -1, true, true, true, true},
        {"stored solution differs", {}, -1, 0, -1, true, false, false, false},
        {"no stored solutions never wins", {}, -1, 0, -1, false, false, false, false},
        {"shape count met", {}, 2, 0, -1, false, false, false, true},
        {"shape count with any number of moves", {}, 2, -1, -1, false, false, false, true},
        {"shape count with a stray stick", {}, 2, 0, -1, false, false, true, false},
        {"shape count needs the moves", {}, 2, 2, -1, false, false, false, false},
        {"shape count missed", {}, 3, 0, -1, false, false, false, false},
        {"no hexagon on a square board", {}, 2, 0, 1, false, false, false, false},
        {"zero hexagons asked", {}, 2, 0, 0, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::MOVE, c.gmv, c.gsv, 3, 2,
                            kTwoSquares);
        p->Targets = c.targets;
        p->Hexagon = c.hexagon;
        if (c.withSolution) {
            auto solution = p->Shape;
            // x = 2 is the last point of the figure, so this horizontal stick is one that the two
            // squares lack and the solution cannot match.
            if (!c.solutionMatches)
                solution.Set(2, 1, 0, true);
            p->Solutions = std::vector<Domain::Array3D<bool>>{solution};
        }
        // A stray figure stick lies in no square; beside a stored solution it lies outside its window.
        if (c.strayStick && !c.withSolution)
            p->Shape.Set(0, 1, 1, true);
        auto board = Build<SquareGridViewModel>(p);
        // Added after the build because row 5 is outside the 3 x 2 figure array and could not be
        // stored in the puzzle.
        if (c.strayStick && c.withSolution)
            board->CreateMatch(0, 5, H, p.get());
        board->checkWinState();
        EXPECT_EQ(TakeWin(), c.wins);
    }
}

TEST_F(WinCheck, StoredSolutionsAreFoundAtAnyShift) {
    // The figure holds one square; the solution is the same square, found wherever it lies.
    auto p = MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::MOVE, 1, -1, 2, 2,
                        {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}});
    // The start figure is its own solution, so the first check wins before anything moves.
    p->Solutions = std::vector<Domain::Array3D<bool>>{p->Shape};
    auto board = Build<SquareGridViewModel>(p);
    board->checkWinState();
    EXPECT_TRUE(TakeWin());
    // Moving the square's sticks to the far corner of the board keeps it a win.
    for (const auto& s : std::initializer_list<Stick>{{1, 1, 0}, {1, 2, 0}, {1, 1, 1}, {2, 1, 1}})
        board->removeFromGrid(board->getMatchSafe(s.x, s.y, s.z));
    // These are the figure's four sticks shifted by (3, 4): (0, 1, 0) becomes (3, 5, 0) and (1, 0,
    // 1) becomes (4, 4, 1). That is why the shift (3, 4) matches below and (0, 0) does not.
    for (const auto& s : std::initializer_list<Stick>{{3, 4, 0}, {3, 5, 0}, {3, 4, 1}, {4, 4, 1}})
        board->CreateMatch(s.x, s.y, static_cast<GridPosition>(s.z), p.get());
    board->checkWinState();
    EXPECT_TRUE(TakeWin());
    EXPECT_TRUE(board->isWin(p->Shape));
    EXPECT_TRUE(board->checkSolutionWithShifts(p->Shape, 3, 4));
    EXPECT_FALSE(board->checkSolutionWithShifts(p->Shape, 0, 0));
}

TEST_F(WinCheck, StickCountRuleByMode) {
    struct Case {
        Puzzle::GameMode mode;
        int gmv, used;
        bool holds;
    };
    // The figure starts with 7 sticks. Removing 3 must leave 7 - 3 = 4, adding 2 must give 9, and
    // moving keeps 7 whatever the limit is, so 5 fails for a move of 2.
    const Case cases[] = {
        {Puzzle::GameMode::REMOVE, 3, 4, true}, {Puzzle::GameMode::REMOVE, 3, 7, false},
        {Puzzle::GameMode::ADD, 2, 9, true},    {Puzzle::GameMode::ADD, 2, 7, false},
        {Puzzle::GameMode::MOVE, 2, 7, true},   {Puzzle::GameMode::MOVE, 2, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Domain::EnumName(c.mode) + " " + std::to_string(c.used));
        auto board = Build<SquareGridViewModel>(
            MakePuzzle(Puzzle::ShapeModeType::SQUARE, c.mode, c.gmv, 2, 3, 2, kTwoSquares));
        EXPECT_EQ(board->checkMatchesNumber(c.used), c.holds);
    }
}

TEST_F(WinCheck, HexagonsOnTheTriangleBoard) {
    struct Case {
        const char* name;
        std::vector<std::pair<Puzzle::ShapeType, int>> targets;
        int gsv, hexagon;
        bool wins;
    };
    // The 12 sticks are six spokes and six rim sticks. Six triangles around one point form six
    // neighbouring pairs, hence 6 rhombi, and asking for 5 loses because the count must be exact.
    // A hexagon alone covers just the rim, so the six spokes lie in no asked shape and the target
    // rule fails.
    const Case cases[] = {
        {"six triangles and one hexagon", {}, 6, 1, true},
        {"six triangles without a hexagon rule", {}, 6, -1, true},
        {"two hexagons asked", {}, 6, 2, false},
        {"targets: hexagon, rhombi, triangles",
         {{Puzzle::ShapeType::HEXAGON, 1},
          {Puzzle::ShapeType::QUADRANGLE, 6},
          {Puzzle::ShapeType::TRIANGLE, 6}},
         -1,
         -1,
         true},
        {"targets: a square target is skipped",
         {{Puzzle::ShapeType::SQUARE, 3}, {Puzzle::ShapeType::HEXAGON, 1}, {Puzzle::ShapeType::TRIANGLE, 6}},
         -1,
         -1,
         true},
        {"targets: the hexagon alone leaves the spokes outside",
         {{Puzzle::ShapeType::HEXAGON, 1}},
         -1,
         -1,
         false},
        {"targets: rhombi missed", {{Puzzle::ShapeType::QUADRANGLE, 5}}, -1, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p =
            MakePuzzle(Puzzle::ShapeModeType::TRIANGLE, Puzzle::GameMode::MOVE, 0, c.gsv, 3, 3, kHexagon);
        p->Targets = c.targets;
        p->Hexagon = c.hexagon;
        auto board = Build<NewTriangleGridViewModel>(p);
        // Stops the test if a stick was not placed, as the win results would then say nothing
        // about the rules.
        ASSERT_EQ(board->Matches.Count(), 12u);
        board->checkWinState();
        EXPECT_EQ(TakeWin(), c.wins);
    }
}
