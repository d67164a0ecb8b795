#pragma once
// One number puzzle: an equation of three seven-segment digits, read by character position:
// 0 left operand, 1 sign ("+" is a plus, anything else a minus), 2 right operand, 4 result.
#include "game/Code/Domain/NumberPuzzleJSON.h"
#include "game/Code/Domain/NumberPuzzleType.h"
#include "game/Code/Domain/Puzzle.h"

#include <string>

namespace Marrowfen::Stickwright::Domain {

class NumberPuzzle {
public:
    using NumberPuzzleType = Domain::NumberPuzzleType;
    static constexpr const char* TAG = "NumberPuzzle";

    static NumberPuzzle readFromJSON(const NumberPuzzleJSON& file);

    const std::string& getPuzzle() const { return puzzle; }
    void setPuzzle(std::string value) { puzzle = std::move(value); }
    const std::string& getSolution() const { return solution; }
    void setSolution(std::string value) { solution = std::move(value); }
    NumberPuzzleType getType() const { return type; }
    void setType(NumberPuzzleType value) { type = value; }

    // The member name of type ("MOVE1" or "MOVE2").
    std::string getText() const;

    // The fixed figure of three full eight-digit frames on which every equation is laid out.
    static Puzzle getSquareGridPuzzle();

    std::string puzzle;
    std::string solution;
    NumberPuzzleType type = NumberPuzzleType::MOVE1;
};

} // namespace Marrowfen::Stickwright::Domain
