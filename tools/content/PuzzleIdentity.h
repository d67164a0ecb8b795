#pragma once
// When two shape levels are the same puzzle for a player: the same figure up to a shift, a
// rotation or a mirror of the grid, the same mode and move count, and the same goal. The square
// grid has the eight symmetries of the square, the triangle lattice twelve (rotations by 60
// degrees and mirrors).
#include <string>

#include "game/Code/Domain/Array3D.h"
#include "game/Code/Domain/Puzzle.h"

namespace Content {

// The figure's sticks as segments between lattice points, in the smallest text over the grid's
// symmetries and shifts. Equal keys mean congruent figures.
std::string FigureKey(const Marrowfen::Stickwright::Domain::Array3D<bool>& sticks,
                      Marrowfen::Stickwright::Domain::Puzzle::ShapeModeType grid);

// The figure's key with the mode, the move count and the goal. A single target of the grid's
// own shape kind asks what a count of shapes asks, so the two share a key.
std::string PuzzleKey(const Marrowfen::Stickwright::Domain::Puzzle& puzzle);

} // namespace Content
