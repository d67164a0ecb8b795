#pragma once
#include "game/Code/Domain/Puzzle.h"
#include "game/Code/Features/Grid/GridSize.h"

namespace Marrowfen::Stickwright::Features::Grid {

// The triangle boards' sizes by the puzzle's screen size. A puzzle named "M_..." is not shifted.
class TriangleGridSizes {
public:
    static constexpr GridSize NormalSize{6, 7, 1, 2};

    static GridSize Get(const Domain::Puzzle& puzzle);
};

} // namespace Marrowfen::Stickwright::Features::Grid
