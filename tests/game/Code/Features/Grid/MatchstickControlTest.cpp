#include "game/Code/Features/Grid/SquareGridViewModel.h"
#include "tests/game/Code/Features/Grid/BoardFixture.h"

using namespace BoardTest;
using Features::Grid::SquareGridViewModel;

namespace {

std::shared_ptr<Puzzle> TwoSquares(Puzzle::GameMode mode, int gmv) {
    return MakePuzzle(Puzzle::ShapeModeType::SQUARE, mode, gmv, 2, 3, 2,
                      {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 1}, {1, 0, 1}, {2, 0, 1}});
}

// Board slots of the figure (shifted by one column and one row) and a free slot beside it.
constexpr GridSlot A{1, 1, H};
constexpr GridSlot B{2, 1, H};
constexpr GridSlot C{1, 1, V};
constexpr GridSlot N{3, 3, H};
constexpr GridSlot M{0, 4, V};

class MoveRule : public BoardFixture {};

} // namespace

TEST_F(MoveRule, PerModeTapsTakeAndPutWithinTheLimit) {
    struct Step {
        GridSlot slot;
        const char* message; // "" when accepted
        int moves, hand;
        int shown; // MovesCount on the screen
        bool stickAfter;
    };
    struct Case {
        const char* name;
        Puzzle::GameMode mode;
        int gmv;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"remove: take, limit, never-figure slot, put back",
         Puzzle::GameMode::REMOVE,
         1,
         {{A, "", 1, 1, 1, false},
          {B, "noMoreMoves", 1, 1, 1, true},
          {N, "", 1, 1, 1, false},
          {A, "", 0, 0, 0, true},
          {B, "", 1, 1, 1, false},
          {A, "noMoreMoves", 1, 1, 1, true},
          {C, "noMoreMoves", 1, 1, 1, true},
          {M, "", 1, 1, 1, false},
          {A, "noMoreMoves", 1, 1, 1, true},
          {B, "", 0, 0, 0, true}}},
        {"move: only leaving the figure counts",
         Puzzle::GameMode::MOVE,
         1,
         {{A, "", 1, 1, 1, false},
          {B, "noMoreMoves", 1, 1, 1, true},
          {N, "", 1, 0, 1, true},
          {N, "", 1, 1, 1, false},
          {M, "", 1, 0, 1, true},
          {A, "", 1, 0, 1, false},
          {M, "", 1, 1, 1, false},
          {A, "", 0, 0, 0, true},
          {B, "", 1, 1, 1, false}}},
        {"add: the figure is fixed, the hand is the counter",
         Puzzle::GameMode::ADD,
         2,
         {{A, "youCanOnlyAdd", 2, 2, 2, true},
          {N, "", 2, 1, 1, true},
          {N, "", 2, 2, 2, false},
          {N, "", 2, 1, 1, true},
          {M, "", 2, 0, 0, true},
          {C, "youCanOnlyAdd", 2, 0, 0, true},
          {N, "", 2, 1, 1, false}}},
        {"move with any number of moves",
         Puzzle::GameMode::MOVE,
         -1,
         {{A, "", 1, 1, 0, false}, {B, "", 2, 2, 0, false}, {C, "", 3, 3, 0, false}, {A, "", 2, 2, 0, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model->MovesCount.SetValue(0);
        int writes = 0;
        auto board = Build<SquareGridViewModel>(TwoSquares(c.mode, c.gmv));
        auto sub = model->MovesCount.Subscribe([&](const int&) { ++writes; });
        writes = 0;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const auto& s = c.steps[i];
            SCOPED_TRACE("step " + std::to_string(i) + " " + s.slot.ToString());
            Tap(s.slot.column, s.slot.row, s.slot.position);
            EXPECT_EQ(TakeMessage(), s.message);
            EXPECT_EQ(board->moves, s.moves);
            if (c.mode != Puzzle::GameMode::ADD) {
                EXPECT_EQ(board->matchesMoved, s.moves);
            }
            EXPECT_EQ(static_cast<int>(board->HandSize()), s.hand);
            EXPECT_EQ(model->StackSize.Value(), s.hand);
            EXPECT_EQ(model->MovesCount.Value(), s.shown);
            EXPECT_EQ(Has(*board, s.slot.column, s.slot.row, s.slot.position), s.stickAfter);
        }
        if (c.gmv == -1) {
            EXPECT_EQ(writes, 0) << "the move counter is not written without a limit";
        }
    }
}

TEST_F(MoveRule, AcceptedTapsRunTheWinCheckAndRefusedOnesDoNot) {
    // One move from two squares: taking the stray stick (a figure stick) and putting it back wins.
    auto p = MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::MOVE, 1, 2, 4, 2,
                        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 1}, {1, 0, 1}, {3, 0, 1}});
    auto board = Build<SquareGridViewModel>(p);
    Tap(4, 1, V); // take the stray stick
    EXPECT_FALSE(TakeWin());
    Tap(1, 1, H); // refused: the limit is reached
    EXPECT_EQ(TakeMessage(), "noMoreMoves");
    EXPECT_FALSE(TakeWin());
    Tap(3, 1, V); // closes the second square: one move, every stick in a square
    EXPECT_TRUE(TakeWin());
    EXPECT_TRUE(log.ContainsSubstring("attempting to put at col: 3 row: 1 position: Vertical_Center"));
    Tap(0, 4, H); // an empty tap with an empty hand still checks
    EXPECT_TRUE(TakeWin());
}

TEST_F(MoveRule, AddBuildFillsTheHandAndSnapshotsRestore) {
    auto board = Build<SquareGridViewModel>(TwoSquares(Puzzle::GameMode::ADD, 3));
    EXPECT_EQ(board->moves, 3);
    EXPECT_EQ(board->HandSize(), 3u);
    EXPECT_EQ(model->MovesCount.Value(), 3);
    Tap(N.column, N.row, N.position);
    const auto snapshot = board->CaptureRuntimeBoardState();
    EXPECT_EQ(snapshot.OccupiedGridPositions.size(), 8u);
    EXPECT_EQ(snapshot.StackSize, 2);

    int updates = 0;
    auto sub = model->OnBoardUpdated.Subscribe([&] { ++updates; });
    Tap(M.column, M.row, M.position);
    board->RestoreRuntimeBoardState(&snapshot);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(board->CaptureRuntimeBoardState().OccupiedGridPositions, snapshot.OccupiedGridPositions);
    EXPECT_EQ(board->HandSize(), 2u);
    EXPECT_EQ(model->MovesCount.Value(), 2);

    auto odd = snapshot;
    odd.OccupiedGridPositions.insert({4, 0, H}); // no stick may lie there
    odd.OccupiedGridPositions.insert({9, 9, V}); // off the board
    board->RestoreRuntimeBoardState(&odd);
    EXPECT_EQ(board->Matches.Count(), 8u);

    board->ResetToInitialBoardState();
    EXPECT_EQ(board->Matches.Count(), 7u);
    EXPECT_EQ(board->HandSize(), 3u);
    EXPECT_EQ(board->moves, 0);
}
