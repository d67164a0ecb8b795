/*
 * Counts rhombus outlines by trying three orientations for each anchor and size. The three
 * searches return stick sets, which Calculate feeds through Count into one total and one set of
 * used sticks. In these slots 0 goes down-left, 1 down-right and 2 right, with even rows lying
 * half a stick to the right.
 */
#include "game/Code/Geometry/Triangle/QuadrangleShapeCalculator.h"

#include <array>

namespace Marrowfen::Stickwright::Geometry {

ShapesCountInfo QuadrangleShapeCalculator::Calculate(const IGridDataProvider& grid, bool) const {
    MatchSet used;
    std::int32_t count = 0;
    const std::int32_t columns = grid.Columns();
    // The last column is an anchor too: an odd-row top vertex there has a side-1 rhombus that
    // needs only columns x - 1 and x.
    for (std::int32_t x = 0; x < columns; ++x) {
        const std::int32_t rows = grid.Rows();
        for (std::int32_t y = 0; y < rows - 1; ++y)
            for (std::int32_t e = 1; e <= MAX_EDGE_VALUE; ++e) {
                Count(IsThereATopQuadrangle(grid, x, y, e), count, used);
                Count(IsThereABottomQuadrangle(grid, x, y, e), count, used);
                Count(IsThereABottom2Quadrangle(grid, x, y, e), count, used);
            }
    }
    return ShapesCountInfo(count, std::move(used));
}

// Top vertex (x, y), side vertices on row y + e, bottom vertex on row y + 2e.
MatchSet QuadrangleShapeCalculator::IsThereATopQuadrangle(const IGridDataProvider& grid, std::int32_t x,
                                                          std::int32_t y, std::int32_t e) {
    // The upper sides spread from the top vertex and the lower two close in again. For x = 2, y =
    // 0, e = 1 the slots are (2,0,0), (2,0,1), (2,1,1) and (3,1,0).
    const std::int32_t p = y % 2;
    return CollectShape(grid, e, [&](std::int32_t i) {
        return std::array<Slot, 4>{
            Slot{x - (p + i) / 2, y + i, 0},
            Slot{x + (i + 1 - p) / 2, y + i, 1},
            Slot{x - (e + p - i) / 2, y + e + i, 1},
            Slot{x + (e + 1 - p - i) / 2, y + e + i, 0},
        };
    });
}

// Horizontal sides on rows y and y + e, the other two going down-right.
MatchSet QuadrangleShapeCalculator::IsThereABottomQuadrangle(const IGridDataProvider& grid, std::int32_t x,
                                                             std::int32_t y, std::int32_t e) {
    // The lower side starts where the left side ends: from x = 0, y = 0 with e = 2 that is column
    // (1 + 2) / 2 = 1 on row 2.
    const std::int32_t p = y % 2;
    return CollectShape(grid, e, [&](std::int32_t i) {
        return std::array<Slot, 4>{
            Slot{x + (1 - p + i) / 2, y + i, 1},
            Slot{x + i, y, 2},
            Slot{x + e + (1 - p + i) / 2, y + i, 1},
            Slot{x + (1 - p + e) / 2 + i, y + e, 2},
        };
    });
}

// Horizontal sides on rows y and y + e, the other two going down-left.
MatchSet QuadrangleShapeCalculator::IsThereABottom2Quadrangle(const IGridDataProvider& grid, std::int32_t x,
                                                              std::int32_t y, std::int32_t e) {
    // The anchor is the upper-left corner, so the lower side starts (e + p) / 2 columns to its
    // left. With x = 1 and e = 1 it starts at column 1 below an even row, but at column 0 below an
    // odd one.
    const std::int32_t p = y % 2;
    return CollectShape(grid, e, [&](std::int32_t i) {
        return std::array<Slot, 4>{
            Slot{x + i, y, 2},
            Slot{x - (p + i) / 2, y + i, 0},
            Slot{x + e - (p + i) / 2, y + i, 0},
            Slot{x + i - (e + p) / 2, y + e, 2},
        };
    });
}

} // namespace Marrowfen::Stickwright::Geometry
