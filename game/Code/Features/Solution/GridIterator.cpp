/*
 * Calls an executor once for each cell of a three-dimensional box, after checking the arguments,
 * so a rejected call has visited no cell.
 */
#include "game/Code/Features/Solution/GridIterator.h"

#include "platform/Core/Errors.h"

namespace Marrowfen::Stickwright::Features::Solution {

void GridIterator::IterateGrid(std::int32_t columnCount, std::int32_t rowCount, std::int32_t positionCount,
                               IGridExecutor* executor) {
    if (executor == nullptr)
        throw Platform::ArgumentNullError("executor");
    if (columnCount < 0)
        throw Platform::ArgumentOutOfRangeError("columnCount", "Must be non-negative");
    if (rowCount < 0)
        throw Platform::ArgumentOutOfRangeError("rowCount", "Must be non-negative");
    if (positionCount < 0)
        throw Platform::ArgumentOutOfRangeError("positionCount", "Must be non-negative");
    // Counts of 2, 1 and 2 visit (0,0,0), (0,0,1), (1,0,0), (1,0,1). A zero count visits nothing,
    // and an exception from Execute ends the walk.
    for (std::int32_t column = 0; column < columnCount; ++column)
        for (std::int32_t row = 0; row < rowCount; ++row)
            for (std::int32_t position = 0; position < positionCount; ++position)
                executor->Execute(column, row, position);
}

} // namespace Marrowfen::Stickwright::Features::Solution
