#pragma once
// Walks every (column, row, position) of a box: columns outermost, positions innermost.
#include <cstdint>

namespace Marrowfen::Stickwright::Features::Solution {

class GridIterator {
public:
    class IGridExecutor {
    public:
        virtual ~IGridExecutor() = default;
        virtual void Execute(std::int32_t column, std::int32_t row, std::int32_t position) = 0;
    };

    // ArgumentNullError for no executor; ArgumentOutOfRangeError for a negative count.
    static void IterateGrid(std::int32_t columnCount, std::int32_t rowCount, std::int32_t positionCount,
                            IGridExecutor* executor);
};

} // namespace Marrowfen::Stickwright::Features::Solution
