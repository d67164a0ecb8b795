/*
 * Counts triangle outlines pointing up and down, trying both at each anchor and size. The searches
 * return stick sets, and Calculate passes them to Count with the shared total and set of used
 * sticks. Slot numbers mean 0 for down-left, 1 for down-right and 2 for right.
 */
#include "game/Code/Geometry/Triangle/TriangleShapeCalculator.h"

#include <array>

namespace Marrowfen::Stickwright::Geometry {

ShapesCountInfo TriangleShapeCalculator::Calculate(const IGridDataProvider& grid,
                                                   bool equalShapesOnly) const {
    MatchSet used;
    std::int32_t count = 0;
    const std::int32_t maxSize = equalShapesOnly ? 1 : 4;
    const std::int32_t columns = grid.Columns();
    // Vertices in the last column and last row are not used as anchors, so the result depends on
    // the grid's margins as well as its sticks.
    for (std::int32_t x = 0; x < columns - 1; ++x) {
        const std::int32_t rows = grid.Rows();
        for (std::int32_t y = 0; y < rows - 1; ++y)
            for (std::int32_t e = 1; e <= maxSize; ++e) {
                Count(IsThereATopTriangle(grid, x, y, e), count, used);
                Count(IsThereABottomTriangle(grid, x, y, e), count, used);
            }
    }
    return ShapesCountInfo(count, std::move(used));
}

// Apex at vertex (x, y), base on row y + e.
MatchSet TriangleShapeCalculator::IsThereATopTriangle(const IGridDataProvider& grid, std::int32_t x,
                                                      std::int32_t y, std::int32_t e) {
    // Even rows sit half a stick to the right, so parity decides at which steps a side changes
    // column. For x = 1, y = 0, e = 2 the left side is (1,0,0), (1,1,0), the right side (1,0,1),
    // (2,1,1) and the base (0,2,2), (1,2,2).
    const std::int32_t p = y % 2;
    return CollectShape(grid, e, [&](std::int32_t i) {
        return std::array<Slot, 3>{Slot{x - (p + i) / 2, y + i, 0}, Slot{x + (1 - p + i) / 2, y + i, 1},
                                   Slot{x + i - (e + p) / 2, y + e, 2}};
    });
}

// Top side from (x, y) to (x + e, y), apex on row y + e.
MatchSet TriangleShapeCalculator::IsThereABottomTriangle(const IGridDataProvider& grid, std::int32_t x,
                                                         std::int32_t y, std::int32_t e) {
    // The right side starts at the far end of the top, x + e, and goes down-left. For x = 0, y =
    // 1, e = 1 the slots are (0,1,1), (1,1,0) and (0,1,2).
    const std::int32_t p = y % 2;
    return CollectShape(grid, e, [&](std::int32_t i) {
        return std::array<Slot, 3>{Slot{x + (1 - p + i) / 2, y + i, 1}, Slot{x + e - (p + i) / 2, y + i, 0},
                                   Slot{x + i, y, 2}};
    });
}

} // namespace Marrowfen::Stickwright::Geometry
