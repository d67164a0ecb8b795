/*
 * Counts complete squares by trying each size at each upper-left anchor and gathers the sticks
 * they use. Calculate owns the running count and the set, while IsThereASquare adds to the set
 * only on success.
 */
#include "game/Code/Geometry/Square/SquareShapeCalculator.h"

#include <array>

namespace Marrowfen::Stickwright::Geometry {

ShapesCountInfo SquareShapeCalculator::Calculate(const IGridDataProvider& grid, bool equalShapesOnly) const {
    MatchSet used;
    std::int32_t count = 0;
    const std::int32_t maxSize = equalShapesOnly ? 1 : 5;
    const std::int32_t columns = grid.Columns();
    for (std::int32_t x = 0; x < columns - 1; ++x) {
        const std::int32_t rows = grid.Rows();
        for (std::int32_t y = 0; y < rows - 1; ++y)
            for (std::int32_t e = 1; e <= maxSize; ++e)
                if (IsThereASquare(grid, x, y, e, used))
                    ++count;
    }
    return ShapesCountInfo(count, std::move(used));
}

// Slot 0 runs right from a vertex and slot 1 runs down. With x = 0, y = 0 and e = 2, the top takes
// columns 0 and 1 of row 0, the bottom the same columns of row 2, and the right side rows 0 and 1
// of column 2. Large sizes can reach past the grid, hence GetMatchSafe.
bool SquareShapeCalculator::IsThereASquare(const IGridDataProvider& grid, std::int32_t x, std::int32_t y,
                                           std::int32_t e, MatchSet& used) {
    auto sides = [&](std::int32_t i) {
        return std::array<const Domain::Match*, 4>{
            GetMatchSafe(grid, x + i, y, 0), GetMatchSafe(grid, x, y + i, 1),
            GetMatchSafe(grid, x + i, y + e, 0), GetMatchSafe(grid, x + e, y + i, 1)};
    };
    for (std::int32_t i = 0; i < e; ++i)
        if (!AllMatchesExist(sides(i)))
            return false;
    // Inserting waits until the whole outline is confirmed, or a broken square would leave its
    // sticks in used.
    for (std::int32_t i = 0; i < e; ++i)
        for (const auto* m : sides(i))
            used.insert(m);
    return true;
}

} // namespace Marrowfen::Stickwright::Geometry
