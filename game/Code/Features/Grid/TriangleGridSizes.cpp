/*
 * Chooses a triangle board's size and shift from the puzzle's screen size, then its name.
 */
#include "game/Code/Features/Grid/TriangleGridSizes.h"

namespace Marrowfen::Stickwright::Features::Grid {

GridSize TriangleGridSizes::Get(const Domain::Puzzle& puzzle) {
    using S = Domain::Puzzle::ScreenSize;
    GridSize size = NormalSize;
    switch (puzzle.screenSize) {
    case S::BIG6:
        size = {7, 8, 1, 2};
        break;
    case S::BIG7:
        size = {8, 9, 1, 2};
        break;
    case S::ALIGNMENT_OFF:
        size = {6, 7, 0, 0};
        break;
    default:
        break;
    }
    // Runs after the switch so that it clears the shift of the larger boards too.
    if (puzzle.Name.starts_with("M_")) {
        size.ColShift = 0;
        size.RowShift = 0;
    }
    return size;
}

} // namespace Marrowfen::Stickwright::Features::Grid
