/*
 * Builds matchstick equations such as "0+1=7" and checks how the board reads them, counts moves
 * and decides a win. Equation returns a new board, which a test stores in the fixture's board
 * member before it calls Sign, because Sign taps that member. The slot helpers turn a digit place
 * (0 left, 1 right, 2 result) into a grid slot, so a test can name the segment that it takes or
 * fills.
 */
#include "game/Code/Features/Grid/NumbersGridViewModel.h"
#include "game/Code/Utils/ServiceLocator.h"
#include "tests/game/Code/Features/Grid/BoardFixture.h"

using namespace BoardTest;
using Features::Grid::NumbersGridViewModel;

namespace {

class NumbersBoard : public BoardFixture {
protected:
    std::shared_ptr<NumbersGridViewModel>
    Equation(const std::string& text, Domain::NumberPuzzleType type = Domain::NumberPuzzleType::MOVE1) {
        Domain::NumberPuzzle puzzle;
        puzzle.setPuzzle(text);
        puzzle.setType(type);
        auto board = Make<NumbersGridViewModel>();
        board->BuildNumbersGrid(puzzle);
        return board;
    }
    // Taps the horizontal place of the sign. The same call takes the bar or lays it, depending on
    // the current sign and the hand, so the order of calls in a test matters.
    void Sign() { board->put(1, 4, H); }
    std::shared_ptr<NumbersGridViewModel> board;
};

// Segment slots of digit place d.
GridSlot Top(int d) {
    return {3 * d, 3, H};
}
// A vertical stick hangs down from its point, so the right side of a digit starts one column
// further on: place 2 gives column 7, the last of the 8 columns.
GridSlot UpperRight(int d) {
    return {3 * d + 1, 3, V};
}
// Row 4 lies halfway down the digit, between the top on row 3 and the bottom on row 5.
GridSlot Middle(int d) {
    return {3 * d, 4, H};
}
GridSlot Bottom(int d) {
    return {3 * d, 5, H};
}

} // namespace

TEST_F(NumbersBoard, BuildLaysOutTheEquationOnTheTemplate) {
    board = Equation("0+1=7");
    EXPECT_EQ(board->MatchLength, 71);
    EXPECT_EQ(board->Columns(), 8);
    EXPECT_EQ(board->Rows(), 9);
    EXPECT_EQ(board->GetPositions().Depth(), 7);
    EXPECT_EQ(board->GameModeValue(), 1);
    // The template's placeholders stay listed; the grid view drops their objects with the sticks.
    EXPECT_EQ(board->MatchstickPlaces.Count(), 25u);
    // 6 + 2 + 3 digit sticks, two sign bars and two equals bars.
    EXPECT_EQ(board->Matches.Count(), 15u);
    // sign is what the board shows now, while isWasPlus keeps what the puzzle started with; the
    // move count depends on both.
    EXPECT_EQ(board->sign, NumbersGridViewModel::Sign::PLUS);
    EXPECT_TRUE(board->isWasPlus);
    EXPECT_TRUE(board->isMaskEnabled);
    // Where sticks may lie: the three frames and the four sign places.
    int inside = 0;
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 9; ++r)
            for (GridPosition p : {H, V})
                inside += board->isInsideGrid(c, r, p) ? 1 : 0;
    // Three digit frames of seven segments make the 21. The loop asks for H and V alone, so the
    // sign places are found under those directions.
    EXPECT_EQ(inside, 21 + 4);
    EXPECT_TRUE(board->isPartOfInitialFigure(1, 4, GridPosition::Numbers_Sign2));
    EXPECT_FALSE(board->isPartOfInitialFigure(0, 4, H)) << "the 0 has no middle";
}

TEST_F(NumbersBoard, ReadsEveryDigitAndNothingElse) {
    for (int d = 0; d <= 9; ++d) {
        SCOPED_TRACE(d);
        // Left takes d and right takes 9 - d, so both places see all ten digits: d = 3 builds
        // "3+6=3". The equation need not be true to be read.
        board = Equation(std::to_string(d) + "+" + std::to_string(9 - d) + "=" + std::to_string(d));
        EXPECT_EQ(board->read(NumbersGridViewModel::DigitPosition::LEFT), d);
        EXPECT_EQ(board->read(NumbersGridViewModel::DigitPosition::RIGHT), 9 - d);
        EXPECT_EQ(board->read(NumbersGridViewModel::DigitPosition::RESULT), d);
    }
    board = Equation("0+1=7");
    const auto bottom = Bottom(0);
    // Without its bottom the 0 keeps five sticks that form no digit, and read answers -1.
    board->removeFromGrid(board->getMatchSafe(bottom.column, bottom.row, 0));
    EXPECT_EQ(board->read(NumbersGridViewModel::DigitPosition::LEFT), -1);
}

TEST(NumbersGridViewModel, EquationTextAndSign) {
    EXPECT_EQ(NumbersGridViewModel::processTriplet("3+4=9"), (std::array<int, 3>{3, 4, 9}));
    EXPECT_EQ(NumbersGridViewModel::getSign("3+4=9"), NumbersGridViewModel::Sign::PLUS);
    EXPECT_EQ(NumbersGridViewModel::getSign("8-2=1"), NumbersGridViewModel::Sign::MINUS);
    // A character other than plus counts as minus, so getSign does not reject the text.
    EXPECT_EQ(NumbersGridViewModel::getSign("8*2=1"), NumbersGridViewModel::Sign::MINUS);
    EXPECT_THROW(NumbersGridViewModel::processTriplet("x+4=9"), Platform::FormatError);
    EXPECT_THROW(NumbersGridViewModel::processTriplet("3+4=?"), Platform::FormatError);
    // A wrong character and a missing one fail differently: "3+4" ends before the result digit,
    // which is an index error and not a format error.
    EXPECT_THROW(NumbersGridViewModel::processTriplet("3+4"), Platform::ArgumentOutOfRangeError);
}

TEST_F(NumbersBoard, MovingADigitStickWins) {
    board = Equation("0+1=7");
    board->put(UpperRight(0).column, UpperRight(0).row, V);
    // The move is counted when the stick is taken, not when it is laid. Laying it on the middle
    // then gives 6 + 1 = 7.
    EXPECT_EQ(board->moves, 1);
    EXPECT_FALSE(TakeWin());
    board->put(Middle(0).column, Middle(0).row, H);
    EXPECT_EQ(board->read(NumbersGridViewModel::DigitPosition::LEFT), 6);
    EXPECT_TRUE(TakeWin());
}

TEST_F(NumbersBoard, ThePlusBarTakenIsAMoveAndPutBackUndoesIt) {
    board = Equation("0+1=7");
    Sign();
    EXPECT_EQ(board->sign, NumbersGridViewModel::Sign::MINUS);
    EXPECT_EQ(board->moves, 1);
    EXPECT_EQ(board->matchesMoved, 1);
    EXPECT_EQ(board->HandSize(), 1u);
    // The hand is full and the one move of MOVE1 is spent, so taking a second stick is refused
    // with a message.
    board->put(Top(0).column, Top(0).row, H);
    EXPECT_EQ(TakeMessage(), "noMoreMoves");
    Sign();
    EXPECT_EQ(board->sign, NumbersGridViewModel::Sign::PLUS);
    EXPECT_EQ(board->moves, 0);
    EXPECT_EQ(board->matchesMoved, 0);
    EXPECT_EQ(board->HandSize(), 0u);
    // Taken again and laid on the 0's middle: 8 - 1 = 7.
    Sign();
    board->put(Middle(0).column, Middle(0).row, H);
    EXPECT_TRUE(TakeWin());
}

TEST_F(NumbersBoard, AMinusMadeIntoAPlusTakesNoCount) {
    board = Equation("0-1=7");
    Sign(); // an empty hand before any move changes nothing
    EXPECT_EQ(board->sign, NumbersGridViewModel::Sign::MINUS);
    EXPECT_EQ(board->HandSize(), 0u);
    // Taking the top of the 7 leaves a 1 and puts a stick in the hand, which the next tap lays
    // across the minus.
    board->put(Top(2).column, Top(2).row, H);
    EXPECT_EQ(board->moves, 1);
    Sign();
    EXPECT_EQ(board->sign, NumbersGridViewModel::Sign::PLUS);
    EXPECT_EQ(board->moves, 1);
    EXPECT_EQ(board->HandSize(), 0u);
    EXPECT_TRUE(TakeWin()); // 0 + 1 = 1
    Sign();                 // the bar goes back to the hand, still without a count
    EXPECT_EQ(board->sign, NumbersGridViewModel::Sign::MINUS);
    EXPECT_EQ(board->moves, 1);
    EXPECT_EQ(board->HandSize(), 1u);
}

TEST_F(NumbersBoard, AWinNeedsEveryMoveAndAnEmptyHand) {
    board = Equation("0+1=7", Domain::NumberPuzzleType::MOVE2);
    board->put(UpperRight(0).column, UpperRight(0).row, V);
    board->put(Middle(0).column, Middle(0).row, H);
    EXPECT_EQ(board->read(NumbersGridViewModel::DigitPosition::LEFT), 6);
    EXPECT_FALSE(TakeWin()) << "one of two moves";

    board = Equation("8+1=7");
    // The equation is already true here, so the stick in the hand is what holds back the win.
    Sign();
    EXPECT_EQ(board->moves, 1);
    EXPECT_FALSE(TakeWin()) << "8 - 1 = 7 with the bar still in the hand";
}

TEST_F(NumbersBoard, TapsMapThroughTheSquareBoard) {
    board = Equation("0+1=7");
    // Half a stick past column 1 and two units below the line of row 4; y falls as rows go down.
    const auto slot = board->MapTap(71 + 35, -(71 * 4) - 2); // on the sign's horizontal place
    EXPECT_EQ(slot, (GridSlot{1, 4, H}));
    board->OnGridClick(71 + 35, -(71 * 4) - 2);
    EXPECT_EQ(board->sign, NumbersGridViewModel::Sign::MINUS);
    EXPECT_TRUE(log.Contains("ON GRID CLICK: Row: 4 Column: 1 Position: Horizontal_Left"));
}

// A digit reads the slots of whatever board the board screen model in the service locator plays.
TEST_F(NumbersBoard, DigitPositionsAreTheSlotsOfTheLocatorsBoard) {
    Utils::ServiceLocator::Clear();
    // Two failures are told apart: nothing registered in the locator, then a registered model that
    // has no board yet.
    EXPECT_THROW(NumbersGridViewModel::Digit::positions(), Platform::KeyNotFoundError);
    Utils::ServiceLocator::Register(model);
    EXPECT_THROW(NumbersGridViewModel::Digit::positions(), Platform::InvalidOperationError);
    board = Equation("3+4=7");
    const auto& slots = NumbersGridViewModel::Digit::positions();
    // Comparing addresses proves that the digits look at the board's own array and not at a copy.
    EXPECT_EQ(&slots, &board->GetPositions());
    EXPECT_TRUE(slots.Get(Top(0).column, Top(0).row, 0));
    Utils::ServiceLocator::Clear();
}
