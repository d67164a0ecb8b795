/*
 * Lays out a one-digit equation in sticks on a board of 8 by 9 and reads the digits back after
 * each move to see whether it holds. Digits are drawn and recognised from the same segment table.
 * Digit sticks follow the usual move rule, whereas a tap on the sign goes to signRule, which
 * switches the sign and does its own counting. The initial mask, filled while the board is built,
 * then decides which slots belong to the starting figure.
 */
#include "game/Code/Features/Grid/NumbersGridViewModel.h"

#include "game/Code/Features/Board/BoardViewModel.h"
#include "game/Code/Features/Grid/IBoardSceneRoot.h"
#include "game/Code/Features/Grid/MatchstickControl.h"
#include "game/Code/Utils/ServiceLocator.h"
#include "platform/Core/Errors.h"
#include "platform/Core/Log.h"

namespace Marrowfen::Stickwright::Features::Grid {

using Domain::GridPosition;

namespace {

// Offsets from a digit's top left slot. LowerRight is (1, 1), so for the second digit, which
// starts at column 3 and row 3, it is the vertical slot at (4, 4).
constexpr NumbersGridViewModel::Segment Top{0, 0, GridPosition::Horizontal_Left};
constexpr NumbersGridViewModel::Segment UpperLeft{0, 0, GridPosition::Vertical_Center};
constexpr NumbersGridViewModel::Segment UpperRight{1, 0, GridPosition::Vertical_Center};
constexpr NumbersGridViewModel::Segment Middle{0, 1, GridPosition::Horizontal_Left};
constexpr NumbersGridViewModel::Segment LowerLeft{0, 1, GridPosition::Vertical_Center};
constexpr NumbersGridViewModel::Segment LowerRight{1, 1, GridPosition::Vertical_Center};
constexpr NumbersGridViewModel::Segment Bottom{0, 2, GridPosition::Horizontal_Left};

constexpr std::int32_t BoardColumns = 8;
constexpr std::int32_t BoardRows = 9;
constexpr std::int32_t Depth = 7; // the square board's two positions and room for the sign and equals sticks

const char* SignName(NumbersGridViewModel::Sign sign) {
    return sign == NumbersGridViewModel::Sign::PLUS ? "PLUS" : "MINUS";
}

std::int32_t DigitAt(const std::string& text, std::size_t index) {
    if (index >= text.size())
        throw Platform::ArgumentOutOfRangeError("index",
                                                "The equation is shorter than five characters: " + text);
    const char c = text[index];
    if (c < '0' || c > '9')
        throw Platform::FormatError("The equation holds no digit at character " + std::to_string(index) +
                                    ": " + text);
    return c - '0';
}

} // namespace

// The table is indexed by the digit itself, so the order must stay 0 to 9. It also fixes the
// accepted forms: 6 needs its top stick, 9 its bottom one, and 7 has no upper left stick.
NumbersGridViewModel::NumbersGridViewModel()
    : DIGITS{Digit(0, {Top, UpperRight, LowerRight, Bottom, UpperLeft, LowerLeft}),
             Digit(1, {UpperRight, LowerRight}),
             Digit(2, {Top, UpperRight, Middle, LowerLeft, Bottom}),
             Digit(3, {Top, UpperRight, Middle, LowerRight, Bottom}),
             Digit(4, {UpperLeft, UpperRight, Middle, LowerRight}),
             Digit(5, {Top, UpperLeft, Middle, LowerRight, Bottom}),
             Digit(6, {Top, UpperLeft, Middle, LowerLeft, LowerRight, Bottom}),
             Digit(7, {Top, UpperRight, LowerRight}),
             Digit(8, {Top, UpperRight, UpperLeft, Middle, LowerLeft, LowerRight, Bottom}),
             Digit(9, {Top, UpperRight, Middle, LowerRight, Bottom, UpperLeft})} {}

// Reads the board now being played, found through the service locator, so it throws when there is
// none.
const Domain::Array3D<AbstractGridViewModel::MatchPtr>& NumbersGridViewModel::Digit::positions() {
    const auto board = Utils::ServiceLocator::Get<Board::BoardViewModel>();
    if (!board || !board->gridViewModel)
        throw Platform::InvalidOperationError("The board screen model plays no board.");
    return board->gridViewModel->GetPositions();
}

void NumbersGridViewModel::BuildNumbersGrid(const Domain::NumberPuzzle& numberPuzzle) {
    // Read the equation first, so a bad text fails before anything is laid out.
    const auto digits = processTriplet(numberPuzzle.getPuzzle());
    template_ = std::make_shared<Domain::Puzzle>(Domain::NumberPuzzle::getSquareGridPuzzle());
    // Off during the build, so that the square board's own rule answers until the mask is filled.
    isMaskEnabled = false;
    Build(template_);
    ClearBoard();
    // The template's sticks are gone by now; the new arrays are deeper, which gives the sign and
    // equals sticks positions of their own beside the two ordinary ones.
    positions = Domain::Array3D<MatchPtr>(BoardColumns, BoardRows, Depth);
    initialMask = Domain::Array3D<bool>(BoardColumns, BoardRows, Depth);
    template_->GameModeValue = Domain::NumberPuzzleTypeMoves(numberPuzzle.getType());

    // Both sign sticks must exist before printMinus or printPlus runs, because those only switch
    // the kept scene objects on and off.
    signMatch2 = set(MINUS_SIGN_COL, MINUS_SIGN_ROW, GridPosition::Numbers_Sign2)->sceneObject;
    signMatch1 = set(MINUS_SIGN_COL, MINUS_SIGN_ROW, GridPosition::Numbers_Sign1)->sceneObject;

    for (std::int32_t place = 0; place < 3; ++place)
        print(DIGITS[static_cast<std::size_t>(digits[static_cast<std::size_t>(place)])], place);
    if (getSign(numberPuzzle.getPuzzle()) == Sign::MINUS) {
        isWasPlus = false;
        printMinus();
    } else {
        isWasPlus = true;
        printPlus();
    }
    printEquals();
    isMaskEnabled = true;
}

// Marks the slot in the mask as well as creating the stick, so whatever is laid out through here
// counts as part of the initial figure.
AbstractGridViewModel::MatchPtr NumbersGridViewModel::set(std::int32_t col, std::int32_t row,
                                                          Position position) {
    Platform::Log::Info("NUMBERS: Set: " + std::to_string(col) + " " + std::to_string(row) + " " +
                        Domain::GridPositionName(position));
    initialMask.Set(col, row, static_cast<std::int32_t>(position), true);
    return CreateMatch(col, row, position, puzzle());
}

// Takes characters 0, 2 and 4: "8-3=5" gives 8, 3 and 5. A short text or a character other than a
// digit throws.
std::array<std::int32_t, 3> NumbersGridViewModel::processTriplet(const std::string& text) {
    return {DigitAt(text, 0), DigitAt(text, 2), DigitAt(text, 4)};
}

// Anything but a plus at the second character counts as minus, a text too short to have one
// included.
NumbersGridViewModel::Sign NumbersGridViewModel::getSign(const std::string& text) {
    return text.size() > 1 && text[1] == '+' ? Sign::PLUS : Sign::MINUS;
}

void NumbersGridViewModel::print(const Digit& digit, std::int32_t place) {
    // The places start at columns 0, 3 and 6, and each digit covers rows 3 to 5.
    for (const auto& s : digit.usedMatches())
        set(3 * place + s.dx, 3 + s.dy, s.position);
}

// A plus is the minus with its second stick shown. printMinus also sets the sign, so PLUS has to
// be assigned after it.
void NumbersGridViewModel::printPlus() {
    printMinus();
    if (signMatch2)
        signMatch2->SetActive(true);
    sign = Sign::PLUS;
}

void NumbersGridViewModel::printMinus() {
    if (signMatch2)
        signMatch2->SetActive(false);
    if (signMatch1)
        signMatch1->SetActive(true);
    sign = Sign::MINUS;
}

void NumbersGridViewModel::printEquals() {
    set(7, 7, GridPosition::Numbers_Equal1);
    set(7, 7, GridPosition::Numbers_Equal2);
}

// The ordinary slots around the gap between the first two digits. A tap on any of them means the
// sign, whose own sticks are stored under other positions.
bool NumbersGridViewModel::IsSignPlace(std::int32_t col, std::int32_t row, Position pos) {
    return (col == 1 && row == 4 && pos == GridPosition::Horizontal_Left) ||
           (col == 2 && row == 3 && pos == GridPosition::Vertical_Center) ||
           (col == 2 && row == 4 && pos == GridPosition::Vertical_Center) ||
           (col == 2 && row == 4 && pos == GridPosition::Horizontal_Left);
}

// The sign's slots count as inside whatever the template holds; for the others the shifts are
// taken off to get the template's slot.
bool NumbersGridViewModel::isInsideGrid(std::int32_t col, std::int32_t row, Position pos) const {
    if (IsSignPlace(col, row, pos))
        return true;
    const auto* p = template_.get();
    return p != nullptr && p->getSafeMatch(col - ColShift, row - RowShift, static_cast<std::int32_t>(pos));
}

bool NumbersGridViewModel::isPartOfInitialFigure(std::int32_t col, std::int32_t row, Position pos) const {
    if (!isMaskEnabled)
        return SquareGridViewModel::isPartOfInitialFigure(col, row, pos);
    const auto z = static_cast<std::int32_t>(pos);
    // Slots outside the mask belong to no figure, so they are answered here and never reach Get.
    if (col < 0 || col >= initialMask.Width() || row < 0 || row >= initialMask.Height() || z < 0 ||
        z >= initialMask.Depth())
        return false;
    return initialMask.Get(col, row, z);
}

void NumbersGridViewModel::OnGridClick(float x, float y) {
    const GridSlot slot = MapTap(x, y);
    Platform::Log::Info("ON GRID CLICK: Row: " + std::to_string(slot.row) +
                        " Column: " + std::to_string(slot.column) +
                        " Position: " + Domain::GridPositionName(slot.position));
    // Only the two ordinary positions pass, so a tap never takes a sign or equals stick directly.
    if (slot.column >= 0 && slot.column < BoardColumns && slot.row >= 0 && slot.row < BoardRows &&
        static_cast<std::int32_t>(slot.position) < 2)
        put(slot.column, slot.row, slot.position);
}

void NumbersGridViewModel::put(std::int32_t col, std::int32_t row, Position position) {
    if (IsSignPlace(col, row, position)) {
        signRule();
        return;
    }
    PutThroughSceneRoot(col, row, position);
}

// Turning plus into minus puts a stick in the hand, and turning minus into plus uses one up. Moves
// count only if the equation began with plus: with a limit of 1, the first tap raises both
// counters to 1 and fills the hand, and a second tap brings them back to 0 and empties it.
void NumbersGridViewModel::signRule() {
    if (sign == Sign::MINUS) {
        if (!matchStack.empty() && moves >= 1) {
            if (isWasPlus) {
                --matchesMoved;
                --moves;
            }
            popMatchStack();
            printPlus();
        }
    } else if (!(isWasPlus && matchesMoved == GameModeValue())) {
        // Reached unless the equation began with plus and its limit is used up.
        if (isWasPlus) {
            ++matchesMoved;
            ++moves;
        }
        // A blank stick that stands in the hand for the sign's second one, which stays in the grid
        // and is merely hidden.
        pushMatch(std::make_shared<Domain::Match>());
        printMinus();
    }
    checkWinState();
}

// Returns the digit whose segments are exactly the lit ones, or -1. Equal counts plus every
// segment lit rule out extra sticks: with six lit, only 0, 6 and 9 are compared, and a lit middle
// then excludes 0.
std::int32_t NumbersGridViewModel::read(DigitPosition place) const {
    const auto index = static_cast<std::int32_t>(place);
    const std::int32_t col = DigitPositionCol(index);
    const std::int32_t row = DigitPositionRow(index);
    static constexpr Segment frame[] = {Top, UpperLeft, UpperRight, Middle, LowerLeft, LowerRight, Bottom};
    auto lit = [&](const Segment& s) {
        return getMatchSafe(col + s.dx, row + s.dy, static_cast<std::int32_t>(s.position)) != nullptr;
    };
    std::size_t litCount = 0;
    for (const auto& s : frame)
        litCount += lit(s) ? 1 : 0;
    for (const auto& digit : DIGITS) {
        if (digit.usedMatches().size() != litCount)
            continue;
        bool all = true;
        for (const auto& s : digit.usedMatches())
            all = all && lit(s);
        if (all)
            return digit.value();
    }
    return -1;
}

// A win needs three readable digits, exactly the set number of moves, an empty hand and a true
// equation. A true equation reached with fewer moves does not end the puzzle.
void NumbersGridViewModel::checkWinState() {
    const std::int32_t l = read(DigitPosition::LEFT);
    const std::int32_t r = read(DigitPosition::RIGHT);
    const std::int32_t c = read(DigitPosition::RESULT);
    Platform::Log::Info("Left: " + std::to_string(l) + " " + SignName(sign) +
                        "  Right: " + std::to_string(r) + " Result: " + std::to_string(c));
    // The -1 tests must come before the sum: 2 - 3 with an unreadable result would otherwise
    // compare -1 with -1 and pass.
    if (l == -1 || r == -1 || c == -1 || moves != GameModeValue() || !matchStack.empty())
        return;
    Platform::Log::Info("Hello?");
    if ((sign == Sign::PLUS && l + r == c) || (sign == Sign::MINUS && l - r == c))
        OpenVictoryView();
}

} // namespace Marrowfen::Stickwright::Features::Grid
