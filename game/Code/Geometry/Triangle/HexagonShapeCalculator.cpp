/*
 * Counts hexagon outlines on a grid whose even rows sit half a stick to the right. Calculate tries
 * each size at each anchor and passes the resulting set to Count along with the running totals.
 */
#include "game/Code/Geometry/Triangle/HexagonShapeCalculator.h"

#include <array>

namespace Marrowfen::Stickwright::Geometry {

ShapesCountInfo HexagonShapeCalculator::Calculate(const IGridDataProvider& grid, bool) const {
    MatchSet used;
    std::int32_t count = 0;
    const std::int32_t columns = grid.Columns();
    for (std::int32_t x = 0; x < columns - 1; ++x) {
        const std::int32_t rows = grid.Rows();
        for (std::int32_t y = 0; y < rows - 1; ++y)
            for (std::int32_t e = 1; e <= MAX_EDGE_VALUE; ++e)
                Count(IsThereAHexagon(grid, x, y, e), count, used);
    }
    return ShapesCountInfo(count, std::move(used));
}

// Top side from (x, y) to (x + e, y), widest on row y + e, bottom side on row y + 2e.
MatchSet HexagonShapeCalculator::IsThereAHexagon(const IGridDataProvider& grid, std::int32_t x,
                                                 std::int32_t y, std::int32_t e) {
    // Row parity decides when a slanted side changes column, and the halves rely on integer
    // division with y not negative. For x = 1, y = 0, e = 1 the slots are (1,0,2), (2,0,1),
    // (3,1,0), (1,2,2), (1,1,1) and (1,0,0).
    const std::int32_t p = y % 2;
    return CollectShape(grid, e, [&](std::int32_t i) {
        return std::array<Slot, 6>{
            Slot{x + i, y, 2},
            Slot{x + e + (i + 1 - p) / 2, y + i, 1},
            Slot{x + e + (e + 1 - p - i) / 2, y + e + i, 0},
            Slot{x + i, y + 2 * e, 2},
            Slot{x - (e + p - i) / 2, y + e + i, 1},
            Slot{x - (p + i) / 2, y + i, 0},
        };
    });
}

} // namespace Marrowfen::Stickwright::Geometry
