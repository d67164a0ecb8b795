/*
 * Turns a board slot into a lattice cell, skewing the column by its row.
 */
#include "game/Code/Features/Grid/TriCellPointUtils.h"

namespace Marrowfen::Stickwright::Features::Grid {

namespace {
// Rounds n / 2 up, for negative n too.
std::int32_t CeilHalf(std::int32_t n) {
    return n >= 0 ? (n + 1) / 2 : -((-n) / 2);
}
} // namespace

Platform::TriGrid::TriCellPoint TriCellPointUtils::From(std::int32_t column, std::int32_t row,
                                                        Domain::GridPosition position) {
    // Row 0 adds 1 to the column, rows 1 and 2 add 0, and row 3 subtracts 1.
    Platform::TriGrid::TriCellPoint point{column + CeilHalf(1 - row), row, 1};
    if (position == Domain::GridPosition::Right)
        point = point + Platform::TriGrid::TriVertexPoint{1, -1};
    return point;
}

} // namespace Marrowfen::Stickwright::Features::Grid
