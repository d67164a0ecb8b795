#pragma once
// Every way the numbers board can be won from an equation with a given number of moves, found by
// playing taps on the board itself: each choice of k start-figure units to take (digit sticks,
// or the plus's vertical bar) and k empty places to fill (segment slots, or the bar of a minus)
// is played take, put, take, put ... and the board's own win check decides.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/content/HeadlessBoard.h"

namespace Content {

struct NumberBoardReading {
    std::int32_t left = -1;
    std::int32_t right = -1;
    std::int32_t result = -1;
    bool plus = false;
    // "a+b=c" or "a-b=c"; digits the board cannot read show as '?'.
    std::string Text() const;
    bool IsTrue() const;
};

// What the numbers board shows for an equation as laid out.
NumberBoardReading ReadLayout(HeadlessBoard& host, const std::string& equation);

// The equations of every win with exactly `moves` moves, in the order found. Each is distinct:
// one equation is one arrangement of sticks.
std::vector<std::string> FindNumberBoardWins(HeadlessBoard& host, const std::string& equation,
                                             std::int32_t moves);

// Plays the change from `equation` to `solution` onto a fresh board as taps (the start-figure
// units the solution lacks taken, then put where the solution has sticks the layout lacks, one
// pair at a time). True when the board's win check opened the victory at the last tap and the
// change took exactly `moves` moves.
bool PlaysToWin(HeadlessBoard& host, const std::string& equation, const std::string& solution,
                std::int32_t moves);

} // namespace Content
