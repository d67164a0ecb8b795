#pragma once
#include "game/Code/Domain/Puzzle.h"
#include "game/Code/Features/Grid/GridSize.h"

namespace Marrowfen::Stickwright::Features::Grid {

// The square boards' sizes by the puzzle's screen size and figure size.
class SquareGridSizes {
public:
    static constexpr GridSize NormalSize{0, 6, 0, 0};
    static constexpr GridSize BIG5Size{6, 7, 0, 0};
    static constexpr GridSize BIG6Size{7, 8, 0, 0};
    static constexpr GridSize BIG7Size{8, 9, 0, 0};

    static GridSize Get(const Domain::Puzzle& puzzle);
};

} // namespace Marrowfen::Stickwright::Features::Grid
