/*
 * Picks a square board's column and row counts and the figure's shift from the puzzle's screen
 * size and figure size.
 */
#include "game/Code/Features/Grid/SquareGridSizes.h"

namespace Marrowfen::Stickwright::Features::Grid {

GridSize SquareGridSizes::Get(const Domain::Puzzle& puzzle) {
    using S = Domain::Puzzle::ScreenSize;
    GridSize size;
    switch (puzzle.screenSize) {
    case S::BIG5:
        size = BIG5Size;
        break;
    case S::BIG6:
        size = BIG6Size;
        break;
    case S::BIG7:
        size = BIG7Size;
        break;
    default:
        size.Col = puzzle.shapeWidth == 4 ? 6 : 5;
        size.Row = NormalSize.Row;
        break;
    }
    // A figure 3 points wide on a 5-column board moves to columns 1 to 3.
    size.ColShift = puzzle.shapeWidth < 5 ? 1 : 0;
    size.RowShift = puzzle.shapeHeight < 5 ? 1 : 0;
    return size;
}

} // namespace Marrowfen::Stickwright::Features::Grid
