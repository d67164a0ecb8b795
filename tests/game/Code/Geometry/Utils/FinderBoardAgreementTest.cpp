// The finder lists exactly the answers that win when played on the game's own board.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <set>
#include <tuple>

#include "game/Code/Features/Grid/NewTriangleGridViewModel.h"
#include "game/Code/Features/Grid/SquareGridViewModel.h"
#include "game/Code/Geometry/Utils/SolutionFinder.h"
#include "tests/game/Code/Features/Grid/BoardFixture.h"
#include "tests/game/Code/Geometry/Utils/FinderPuzzles.h"

using Marrowfen::Stickwright::Features::Grid::AbstractGridViewModel;
using Marrowfen::Stickwright::Features::Grid::NewTriangleGridViewModel;
using Marrowfen::Stickwright::Features::Grid::SquareGridViewModel;
using Marrowfen::Stickwright::Geometry::SolutionFinder;
using Move = SolutionFinder::Move;
using Kind = BoardTest::Puzzle::ShapeModeType;
using Mode = BoardTest::Puzzle::GameMode;

namespace {

using MoveSet = std::set<std::tuple<int, int, int, bool>>;

MoveSet AsSet(const std::vector<Move>& moves) {
    MoveSet set;
    for (const auto& m : moves)
        set.emplace(m.X, m.Y, m.Z, m.IsRemove);
    return set;
}

class FinderBoardAgreement : public BoardTest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Platform::Log::SetStderrEnabled(false);
    }
    void TearDown() override {
        Platform::Log::SetStderrEnabled(true);
        BoardFixture::TearDown();
    }

    // The puzzle built on its board with the moves tapped in order (puzzle-local slots shifted
    // onto the board); won tells whether the last tap opened the victory overlay. A tap the
    // move rule refuses fails the test: the finder's moves must all be playable.
    std::shared_ptr<AbstractGridViewModel> Play(const std::shared_ptr<const BoardTest::Puzzle>& puzzle,
                                                const std::vector<Move>& moves, bool& won) {
        std::shared_ptr<AbstractGridViewModel> board;
        if (puzzle->ShapeMode == Kind::TRIANGLE)
            board = Build<NewTriangleGridViewModel>(puzzle);
        else
            board = Build<SquareGridViewModel>(puzzle);
        won = false;
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const auto& m = moves[i];
            const int col = m.X + board->ColShift, row = m.Y + board->RowShift;
            const bool occupied = board->getMatchSafe(col, row, m.Z) != nullptr;
            if (!board->IsItSafe(col, row, m.Z) || occupied != m.IsRemove) {
                ADD_FAILURE() << "move " << m.ToString() << " cannot be played on the board";
                return board;
            }
            TakeWin();
            Tap(col, row, static_cast<BoardTest::GridPosition>(m.Z));
            if ((board->getMatchSafe(col, row, m.Z) != nullptr) == m.IsRemove) {
                ADD_FAILURE() << "the move rule refused " << m.ToString();
                return board;
            }
        }
        won = TakeWin();
        return board;
    }
    bool Wins(const std::shared_ptr<const BoardTest::Puzzle>& puzzle, const std::vector<Move>& moves) {
        bool won = false;
        Play(puzzle, moves, won);
        return won;
    }

    std::vector<MoveSet> Answers(const BoardTest::Puzzle& puzzle, bool fast = true) {
        SolutionFinder finder;
        finder.SetFastValidation(fast);
        std::vector<MoveSet> answers;
        for (const auto& s : finder.FindAllSolutions(puzzle, INT32_MAX, INT32_MAX, std::nullopt,
                                                     SolutionFinder::SearchStrategy::Combinatorial))
            answers.push_back(AsSet(s.Moves));
        return answers;
    }
};

} // namespace

// Seven sticks of a 3 x 3 triangle figure; adding (0,2,1) and (1,2,0) closes two triangles on the
// figure's last row, one pointing down. The board shows the figure with a margin and counts five.
TEST_F(FinderBoardAgreement, ShapesOnTheFiguresLastRowCountAsOnTheBoard) {
    const std::vector<Move> answer{{0, 2, 1, false}, {1, 2, 0, false}};
    for (bool fast : {true, false})
        for (int goal : {4, 5}) {
            SCOPED_TRACE(testing::Message() << "goal " << goal << (fast ? " fast" : " reference"));
            auto p = BoardTest::MakePuzzle(
                Kind::TRIANGLE, Mode::ADD, 2, goal, 3, 3,
                {{0, 1, 1}, {2, 1, 0}, {0, 1, 2}, {1, 1, 2}, {1, 1, 0}, {1, 1, 1}, {0, 2, 2}});
            const bool wins = Wins(p, answer);
            EXPECT_EQ(wins, goal == 5);
            const auto answers = Answers(*p, fast);
            EXPECT_EQ(std::count(answers.begin(), answers.end(), AsSet(answer)), wins ? 1 : 0);
        }
}

// An upward triangle with its apex in the figure's last column, and one the board cannot count
// because the figure touches the board's own last column.
TEST_F(FinderBoardAgreement, ShapesAtTheFiguresLastColumnCountAsOnTheBoard) {
    struct Case {
        const char* name;
        const char* puzzleName; // "M_" puzzles lie at the board's corner, without a margin
        int width;
        bool counted;
    };
    const std::vector<Case> cases{
        {"a margin right of the figure", "edge", 3, true},
        {"the figure reaches the board's last column", "M_edge", 6, false},
    };
    for (const auto& c : cases)
        for (bool fast : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (fast ? " fast" : " reference"));
            const int x = c.width - 1;
            // Apex (x, 0) on an even row: "/" and "\" down to row 1 and the base between them.
            auto p = BoardTest::MakePuzzle(Kind::TRIANGLE, Mode::REMOVE, 1, 1, c.width, 2,
                                           {{x, 0, 0}, {x, 0, 1}, {x, 1, 2}, {0, 1, 2}});
            p->Name = c.puzzleName;
            const std::vector<Move> answer{{0, 1, 2, true}};
            EXPECT_EQ(Wins(p, answer), c.counted);
            const auto answers = Answers(*p, fast);
            EXPECT_EQ(std::count(answers.begin(), answers.end(), AsSet(answer)), c.counted ? 1 : 0);
        }
}
