#pragma once
#include "game/Code/Domain/Puzzle.h"
#include "game/Code/Features/Grid/GridSize.h"

namespace Marrowfen::Stickwright::Features::Grid {

// The board that lays out the puzzle: the triangle board's size for a triangle puzzle, the square
// board's otherwise, with the shifts that place the figure on it.
GridSize BoardGridSize(const Domain::Puzzle& puzzle);

} // namespace Marrowfen::Stickwright::Features::Grid
