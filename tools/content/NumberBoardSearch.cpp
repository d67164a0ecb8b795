/*
 * Plays matchstick equations on a headless board, either to collect the readings that win after a
 * number of moves or to check that one given solution wins at exactly the last move. Both searches
 * lay the equation out, sort its slots into sticks to take and places to fill, and spend one of
 * each per move. They share the host's victory flag, which is emptied before the first tap so that
 * an earlier win is not counted.
 */
#include "tools/content/NumberBoardSearch.h"

#include <functional>
#include <set>

#include "game/Code/Domain/NumberPuzzle.h"
#include "game/Code/Features/Grid/NumbersGridViewModel.h"
#include "platform/Core/Errors.h"

namespace Content {

using namespace Marrowfen::Stickwright;
using Features::Grid::GridSlot;
using Features::Grid::NumbersGridViewModel;
using Position = Domain::GridPosition;

namespace {

// The sign is tapped through this slot, one of its four places.
constexpr GridSlot SignTap{1, 4, Position::Horizontal_Left};

// Any count other than 2 is laid out as MOVE1.
Domain::NumberPuzzleType TypeOf(std::int32_t moves) {
    return moves == 2 ? Domain::NumberPuzzleType::MOVE2 : Domain::NumberPuzzleType::MOVE1;
}

std::shared_ptr<NumbersGridViewModel> Lay(HeadlessBoard& host, const std::string& equation,
                                          std::int32_t moves) {
    Domain::NumberPuzzle puzzle;
    puzzle.setPuzzle(equation);
    puzzle.setType(TypeOf(moves));
    // Make also turns this board into the model's current one, so a later Lay replaces it there;
    // the earlier board lives on through its caller's pointer.
    auto board = host.Make<NumbersGridViewModel>();
    board->BuildNumbersGrid(puzzle);
    return board;
}

NumberBoardReading Read(const NumbersGridViewModel& board) {
    return {board.read(NumbersGridViewModel::DigitPosition::LEFT),
            board.read(NumbersGridViewModel::DigitPosition::RIGHT),
            board.read(NumbersGridViewModel::DigitPosition::RESULT),
            board.sign == NumbersGridViewModel::Sign::PLUS};
}

// The segment slots of the three digit frames: where a digit stick may lie.
std::vector<GridSlot> SegmentSlots(const NumbersGridViewModel& board) {
    // Sign places are left out because the sign is one unit, added by the callers through SignTap;
    // listing its four places would offer the same bar more than once.
    std::vector<GridSlot> slots;
    for (std::int32_t c = 0; c < board.Columns(); ++c)
        for (std::int32_t r = 0; r < board.Rows(); ++r)
            for (Position p : {Position::Horizontal_Left, Position::Vertical_Center})
                if (board.isInsideGrid(c, r, p) && !NumbersGridViewModel::IsSignPlace(c, r, p))
                    slots.push_back({c, r, p});
    return slots;
}

bool Occupied(const NumbersGridViewModel& board, const GridSlot& s) {
    return board.getMatchSafe(s.column, s.row, static_cast<std::int32_t>(s.position)) != nullptr;
}

void Tap(NumbersGridViewModel& board, const GridSlot& s) {
    board.put(s.column, s.row, s.position);
}

} // namespace

std::string NumberBoardReading::Text() const {
    // A negative digit stands for a frame that does not read as a digit: left -1, plus, right 3,
    // result 5 gives "?+3=5".
    auto digit = [](std::int32_t d) { return d < 0 ? '?' : static_cast<char>('0' + d); };
    return std::string{digit(left), plus ? '+' : '-', digit(right), '=', digit(result)};
}

bool NumberBoardReading::IsTrue() const {
    // Without this check, -1 + 1 = 0 would pass as true although the left frame is unreadable.
    if (left < 0 || right < 0 || result < 0)
        return false;
    return plus ? left + right == result : left - right == result;
}

NumberBoardReading ReadLayout(HeadlessBoard& host, const std::string& equation) {
    return Read(*Lay(host, equation, 1));
}

std::vector<std::string> FindNumberBoardWins(HeadlessBoard& host, const std::string& equation,
                                             std::int32_t moves) {
    auto board = Lay(host, equation, moves);
    host.TakeWin();
    // Units to take and places to fill; the sign counts as one of them when its bar can go or come.
    std::vector<GridSlot> takes;
    std::vector<GridSlot> puts;
    for (const auto& s : SegmentSlots(*board))
        (Occupied(*board, s) ? takes : puts).push_back(s);
    (board->isWasPlus ? takes : puts).push_back(SignTap);

    std::vector<std::string> wins;
    std::set<std::string> seen;
    // Moves commute, so choosing both sets in increasing order visits each arrangement once.
    std::function<void(std::int32_t, std::size_t, std::size_t)> play =
        [&](std::int32_t done, std::size_t firstTake, std::size_t firstPut) {
            if (done == moves) {
                if (host.TakeWin()) {
                    const std::string text = Read(*board).Text();
                    // Different stick arrangements can read the same; the text is listed once, in
                    // the order first found.
                    if (seen.insert(text).second)
                        wins.push_back(text);
                }
                return;
            }
            // The hand is empty on entry at each depth. One taken stick serves the whole inner
            // loop, tried in one place after another before it goes home.
            for (std::size_t t = firstTake; t < takes.size(); ++t) {
                Tap(*board, takes[t]);
                for (std::size_t p = firstPut; p < puts.size(); ++p) {
                    Tap(*board, puts[p]);
                    // With takes A, B and puts X, Y and two moves, only A to X then B to Y is
                    // played; A to Y leaves no later place, and B to X then A to Y would give the
                    // same arrangement.
                    play(done + 1, t + 1, p + 1);
                    Tap(*board, puts[p]); // takes the stick back into the hand, uncounted
                }
                Tap(*board, takes[t]); // puts it back where it came from, which undoes the count
            }
        };
    play(0, 0, 0);
    host.TakeWin();
    host.TakeMessage();
    // Every tap must have been undone, or later branches started from a wrong position. ReadLayout
    // runs last because it lays a fresh board, which then stays as the host's current one.
    if (board->moves != 0 || board->HandSize() != 0 ||
        Read(*board).Text() != ReadLayout(host, equation).Text())
        throw Platform::InvalidOperationError("The numbers board did not return to its start: " + equation);
    return wins;
}

bool PlaysToWin(HeadlessBoard& host, const std::string& equation, const std::string& solution,
                std::int32_t moves) {
    // The solution's arrangement, read off a board that lays it out.
    auto target = Lay(host, solution, moves);
    std::set<GridSlot> wanted;
    for (const auto& s : SegmentSlots(*target))
        if (Occupied(*target, s))
            wanted.insert(s);
    const bool wantPlus = target->sign == NumbersGridViewModel::Sign::PLUS;

    // Laid after the target, so that the model holds the board being played and not the
    // solution's.
    auto board = Lay(host, equation, moves);
    host.TakeWin();
    std::vector<GridSlot> takes;
    std::vector<GridSlot> puts;
    for (const auto& s : SegmentSlots(*board)) {
        // Slots that are filled on both boards, or empty on both, need no tap and enter neither
        // list.
        const bool has = Occupied(*board, s);
        if (has && !wanted.contains(s))
            takes.push_back(s);
        else if (!has && wanted.contains(s))
            puts.push_back(s);
    }
    const bool isPlus = board->sign == NumbersGridViewModel::Sign::PLUS;
    if (isPlus && !wantPlus)
        takes.push_back(SignTap);
    if (!isPlus && wantPlus)
        puts.push_back(SignTap);
    // A move takes one stick and fills one place, so both lists must have exactly that many
    // entries. One take against two puts fails here, as does a solution equal to the start when
    // one move is asked for.
    if (takes.size() != puts.size() || static_cast<std::int32_t>(takes.size()) != moves)
        return false;
    bool wonAtLast = false;
    for (std::size_t i = 0; i < takes.size(); ++i) {
        if (host.TakeWin())
            return false; // a win before the last tap
        Tap(*board, takes[i]);
        Tap(*board, puts[i]);
        wonAtLast = host.TakeWin();
        if (wonAtLast && i + 1 != takes.size())
            return false;
    }
    // The board's own count has to agree too, so a win it counted differently is refused.
    return wonAtLast && board->moves == moves;
}

} // namespace Content
