#pragma once
// Where a puzzle's figure lies on the board that shows it. The boards count shapes only at the
// anchors their own size allows, so a figure next to the board's margin holds shapes that its
// own grid would miss (a downward triangle on its last row, an upward one with its apex in its
// last column). The finder counts its candidates in this frame to see what the board sees.
#include <cstdint>

#include "game/Code/Domain/Puzzle.h"

namespace Marrowfen::Stickwright::Geometry {

struct BoardCountFrame {
    // The board's slot columns and rows, and the board slot of the figure's slot (0, 0).
    std::int32_t Columns = 0;
    std::int32_t Rows = 0;
    std::int32_t ColShift = 0;
    std::int32_t RowShift = 0;

    // The board of the puzzle's grid kind, grown where a figure of figureWidth x figureHeight
    // slots would not fit after its shift (such a figure cannot be played, but nothing of it is
    // dropped from a count).
    static BoardCountFrame Of(const Domain::Puzzle& puzzle, std::int32_t figureWidth,
                              std::int32_t figureHeight);

    // Whether the board of the grid kind counts targets of the shape kind: squares on the square
    // board; triangles, hexagons and rhombi on the triangle board. It leaves the others out.
    static bool CountsTarget(Domain::Puzzle::ShapeModeType grid, Domain::Puzzle::ShapeType kind);
    // The puzzle's targets that its board counts, in their order.
    static Domain::Puzzle::TargetList CountedTargets(const Domain::Puzzle& puzzle);
};

} // namespace Marrowfen::Stickwright::Geometry
