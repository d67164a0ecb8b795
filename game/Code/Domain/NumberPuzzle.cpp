/*
 * Builds number puzzles from file records and supplies the figure they are laid out on.
 */
#include "game/Code/Domain/NumberPuzzle.h"

namespace Marrowfen::Stickwright::Domain {

NumberPuzzle NumberPuzzle::readFromJSON(const NumberPuzzleJSON& file) {
    NumberPuzzle p;
    // An absent text becomes an empty string, so the getters need no null case.
    p.puzzle = file.puzzle.value_or(std::string());
    p.solution = file.solution.value_or(std::string());
    p.type = file.type;
    return p;
}

std::string NumberPuzzle::getText() const {
    return EnumName(type);
}

Puzzle NumberPuzzle::getSquareGridPuzzle() {
    const std::string blank = "        ";
    std::vector<std::string> lines(6, blank);
    // Each digit takes three bars and four uprights, seven segments in all.
    for (const char* line : {"▄  ▄  ▄ ", "▌▌ ▌▌ ▌▌", "▄  ▄  ▄ ", "▌▌ ▌▌ ▌▌", "▄  ▄  ▄ "})
        lines.emplace_back(line);
    // Makes 6 + 5 + 7 = 18 lines, all eight characters wide.
    lines.insert(lines.end(), 7, blank);

    Puzzle p;
    p.screenSize = Puzzle::ScreenSize::BIG7;
    p.ShapeMode = Puzzle::ShapeModeType::SQUARE;
    p.gameMode = Puzzle::GameMode::MOVE;
    p.GameModeValue = 1;
    p.Shape = Puzzle::decodeShapeWithoutSize(lines, p);
    return p;
}

} // namespace Marrowfen::Stickwright::Domain
