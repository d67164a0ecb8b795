#pragma once
#include <cstdint>

namespace Marrowfen::Stickwright::Features::Grid {

// A board size; the shifts place the puzzle's figure inside the board.
struct GridSize {
    std::int32_t Col = 0;
    std::int32_t Row = 0;
    std::int32_t ColShift = 0;
    std::int32_t RowShift = 0;
};

} // namespace Marrowfen::Stickwright::Features::Grid
