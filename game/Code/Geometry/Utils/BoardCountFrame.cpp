/*
 * Works out the slot area in which a puzzle's figure is counted and filters its targets to the
 * kinds that its board counts. Of takes the board's size and grows it where needed; CountedTargets
 * applies CountsTarget to each target.
 */
#include "game/Code/Geometry/Utils/BoardCountFrame.h"

#include <algorithm>
#include <climits>

#include "game/Code/Features/Grid/BoardGridSize.h"

namespace Marrowfen::Stickwright::Geometry {

BoardCountFrame BoardCountFrame::Of(const Domain::Puzzle& puzzle, std::int32_t figureWidth,
                                    std::int32_t figureHeight) {
    const Features::Grid::GridSize size = Features::Grid::BoardGridSize(puzzle);
    // The sum is made in 64 bits and capped, so a huge extent cannot overflow. With 9 columns and
    // a shift of 3, a figure 4 wide reaches 7 and the frame stays 9; one 8 wide makes it 11.
    auto reach = [](std::int32_t shift, std::int32_t extent) {
        const std::int64_t end = std::int64_t{shift} + extent;
        return static_cast<std::int32_t>(std::min<std::int64_t>(end, INT32_MAX));
    };
    return {std::max(size.Col, reach(size.ColShift, figureWidth)),
            std::max(size.Row, reach(size.RowShift, figureHeight)), size.ColShift, size.RowShift};
}

bool BoardCountFrame::CountsTarget(Domain::Puzzle::ShapeModeType grid, Domain::Puzzle::ShapeType kind) {
    using Shape = Domain::Puzzle::ShapeType;
    switch (grid) {
    case Domain::Puzzle::ShapeModeType::SQUARE:
        return kind == Shape::SQUARE;
    case Domain::Puzzle::ShapeModeType::TRIANGLE:
        return kind == Shape::TRIANGLE || kind == Shape::HEXAGON || kind == Shape::QUADRANGLE;
    }
    // Reached only by a grid value outside the two cases, for which no target counts.
    return false;
}

// Returns a new list and leaves the puzzle unchanged; it is empty when no target fits the grid.
Domain::Puzzle::TargetList BoardCountFrame::CountedTargets(const Domain::Puzzle& puzzle) {
    Domain::Puzzle::TargetList counted;
    for (const auto& target : puzzle.Targets)
        if (CountsTarget(puzzle.ShapeMode, target.first))
            counted.push_back(target);
    return counted;
}

} // namespace Marrowfen::Stickwright::Geometry
