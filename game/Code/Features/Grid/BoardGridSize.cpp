/*
 * Chooses the size table by ShapeMode: TRIANGLE goes to TriangleGridSizes, and any other mode,
 * including one added later, gets the square board's size.
 */
#include "game/Code/Features/Grid/BoardGridSize.h"

#include "game/Code/Features/Grid/SquareGridSizes.h"
#include "game/Code/Features/Grid/TriangleGridSizes.h"

namespace Marrowfen::Stickwright::Features::Grid {

GridSize BoardGridSize(const Domain::Puzzle& puzzle) {
    return puzzle.ShapeMode == Domain::Puzzle::ShapeModeType::TRIANGLE ? TriangleGridSizes::Get(puzzle)
                                                                        : SquareGridSizes::Get(puzzle);
}

} // namespace Marrowfen::Stickwright::Features::Grid
