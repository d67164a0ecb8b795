// Thousands of seeded random taps on every board kind, in every mode: the counters keep the
// number of emptied start-figure slots and nothing throws.
#include <random>

#include "game/Code/Features/Grid/NewTriangleGridViewModel.h"
#include "game/Code/Features/Grid/NumbersGridViewModel.h"
#include "game/Code/Features/Grid/SquareGridViewModel.h"
#include "game/Code/Geometry/Triangle/TriangleGridViewModel.h"
#include "tests/game/Code/Features/Grid/BoardFixture.h"

using namespace BoardTest;
using Features::Grid::AbstractGridViewModel;
using Features::Grid::NewTriangleGridViewModel;
using Features::Grid::NumbersGridViewModel;
using Features::Grid::SquareGridViewModel;

namespace {

// Selects the board that MakeBoard builds and the way RandomTap reaches it, so both must be given
// the same kind.
enum class Kind { Square, Triangle, LegacyTriangle, Numbers };

// Recounts from the grid itself, without the board's counters, so the two can be compared. Sticks
// are not told apart: with two taken and one laid back in the other's slot, one slot is still
// empty and the answer is 1.
int EmptyFigureSlots(const AbstractGridViewModel& board) {
    int empty = 0;
    for (int c = 0; c < board.Columns(); ++c)
        for (int r = 0; r < board.Rows(); ++r)
            for (int z = 0; z < board.PositionsPerPoint(); ++z) {
                const auto pos = static_cast<GridPosition>(z);
                if (board.isPartOfInitialFigure(c, r, pos) && !board.getMatchSafe(c, r, z))
                    ++empty;
            }
    return empty;
}

class TapInvariant : public BoardFixture {
protected:
    // Fills each allowed slot of a 4 x 4 point figure with a chance of 0.55. A null sizing board
    // means that no slot is left out.
    std::shared_ptr<Puzzle> RandomFigure(Puzzle::ShapeModeType kind, Puzzle::GameMode mode, int gmv,
                                         const AbstractGridViewModel* sizing) {
        auto p = MakePuzzle(kind, mode, gmv, 3, 4, 4, {});
        p->shapeWidth = 4;
        p->shapeHeight = 4;
        std::bernoulli_distribution stick(0.55);
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y)
                for (int z = 0; z < p->Shape.Depth(); ++z) {
                    // The older triangle board refuses some slots; keep its figures where it places them.
                    if (sizing && !sizing->isInsideGrid(x + 1, y + 2, static_cast<GridPosition>(z)))
                        continue;
                    // A refused slot is skipped before this draw, so it uses up no random number.
                    if (stick(rng))
                        p->Shape.Set(x, y, z, true);
                }
        return p;
    }

    std::shared_ptr<AbstractGridViewModel> MakeBoard(Kind kind, Puzzle::GameMode mode, int gmv) {
        switch (kind) {
        case Kind::Square:
            return Build<SquareGridViewModel>(
                RandomFigure(Puzzle::ShapeModeType::SQUARE, mode, gmv, nullptr));
        case Kind::Triangle:
            return Build<NewTriangleGridViewModel>(
                RandomFigure(Puzzle::ShapeModeType::TRIANGLE, mode, gmv, nullptr));
        case Kind::LegacyTriangle: {
            // The figure must exist before its board is built, yet it depends on which slots that
            // board accepts. A first board, built from an empty figure, serves only to answer
            // isInsideGrid.
            auto sizing = Make<Assets::Scripts::Geometry::Triangle::TriangleGridViewModel>();
            sizing->Build(MakePuzzle(Puzzle::ShapeModeType::TRIANGLE, mode, gmv, 3, 1, 1, {}));
            return Build<Assets::Scripts::Geometry::Triangle::TriangleGridViewModel>(
                RandomFigure(Puzzle::ShapeModeType::TRIANGLE, mode, gmv, sizing.get()));
        }
        case Kind::Numbers: {
            auto board = Make<NumbersGridViewModel>();
            Domain::NumberPuzzle puzzle;
            std::uniform_int_distribution<int> digit(0, 9);
            // Five of the ten drawn values give a plus, so both signs are equally likely. The
            // equation may well be false, which the counters do not care about.
            puzzle.setPuzzle(std::to_string(digit(rng)) + (digit(rng) < 5 ? "+" : "-") +
                             std::to_string(digit(rng)) + "=" + std::to_string(digit(rng)));
            // Anything but 2 becomes MOVE1; the test passes only 1 or 2 for this kind.
            puzzle.setType(gmv == 2 ? Domain::NumberPuzzleType::MOVE2 : Domain::NumberPuzzleType::MOVE1);
            board->BuildNumbersGrid(puzzle);
            return board;
        }
        }
        return nullptr;
    }

    // Half of the taps name a slot directly, including slots where no stick may lie. The other
    // half are points that go through the click filter, some of them off the board.
    void RandomTap(Kind kind, AbstractGridViewModel& board) {
        std::uniform_int_distribution<int> coin(0, 1);
        if (coin(rng) == 0) {
            std::uniform_int_distribution<int> col(0, board.Columns() - 1), row(0, board.Rows() - 1),
                pos(0, board.PositionsPerPoint() - 1);
            const int c = col(rng), r = row(rng);
            const auto p = static_cast<GridPosition>(pos(rng));
            // put is called on the numbers type, and the cast is unchecked, so kind must match the
            // board. The other kinds use the fixture's Tap, which is given just the slot.
            if (kind == Kind::Numbers)
                static_cast<NumbersGridViewModel&>(board).put(c, r, p);
            else
                Tap(c, r, p);
        } else {
            // The newer triangle board takes points around a centre at zero, the others count from
            // the top left corner with y falling.
            const bool lattice = kind == Kind::Triangle;
            std::uniform_real_distribution<float> x(lattice ? -540.0f : -100.0f, lattice ? 540.0f : 900.0f);
            std::uniform_real_distribution<float> y(lattice ? -960.0f : -900.0f, lattice ? 960.0f : 150.0f);
            board.OnBoardClick(x(rng), y(rng), std::nullopt);
        }
    }

    // The fixed seed repeats the same taps on each run, so a reported tap number can be
    // reproduced. One generator serves all the cases in turn: adding or reordering a case changes
    // the figures and taps of those after it.
    std::mt19937 rng{20240611};
};

} // namespace

TEST_F(TapInvariant, CountersFollowTheEmptiedFigureSlots) {
    // Must live until the end of the test, or the log output returns.
    Platform::Log::Capture quiet; // the taps log every attempt
    struct Case {
        Kind kind;
        const char* name;
    };
    const Case kinds[] = {{Kind::Square, "square"},
                          {Kind::Triangle, "triangle"},
                          {Kind::LegacyTriangle, "older triangle"},
                          {Kind::Numbers, "numbers"}};
    const Puzzle::GameMode modes[] = {Puzzle::GameMode::REMOVE, Puzzle::GameMode::MOVE,
                                      Puzzle::GameMode::ADD};
    for (const auto& k : kinds)
        for (const auto mode : modes)
            for (const int gmv : {-1, 1, 2, 3}) {
                if (k.kind == Kind::Numbers && (mode != Puzzle::GameMode::MOVE || gmv < 1 || gmv > 2))
                    continue; // the numbers board always moves one or two sticks
                SCOPED_TRACE(std::string(k.name) + " " + Domain::EnumName(mode) + " " + std::to_string(gmv));
                auto board = MakeBoard(k.kind, mode, gmv);
                auto* numbers = dynamic_cast<NumbersGridViewModel*>(board.get());
                // 12 mode and limit pairs on three kinds and 2 on the numbers board make 38
                // boards, or 57,000 taps.
                for (int tap = 0; tap < 1500; ++tap) {
                    ASSERT_NO_THROW(RandomTap(k.kind, *board)) << "tap " << tap;
                    // In this mode taps never change moves, which stays at the puzzle's number,
                    // even at -1.
                    if (mode == Puzzle::GameMode::ADD) {
                        ASSERT_EQ(board->moves, gmv) << "tap " << tap;
                        continue;
                    }
                    int expected = EmptyFigureSlots(*board);
                    // The sign bar is missing from the slot count. With "3+4=7" and only the plus
                    // bar taken, no digit slot is empty but one move is counted, so 0 becomes 1. A
                    // puzzle that began with a minus gets no such addition.
                    if (numbers && numbers->isWasPlus && numbers->sign == NumbersGridViewModel::Sign::MINUS)
                        ++expected; // the puzzle's own plus bar is in the hand or on the board
                    ASSERT_EQ(board->matchesMoved, expected) << "tap " << tap;
                    ASSERT_EQ(board->moves, expected) << "tap " << tap;
                    // -1 stands for no limit; comparing against it would fail even with no stick
                    // moved.
                    if (gmv != -1) {
                        ASSERT_LE(board->matchesMoved, gmv) << "tap " << tap;
                    }
                }
                // Random taps can solve a puzzle, so the victory view is hidden again before the
                // next board.
                victory->IsVisible.SetValue(false);
            }
}
