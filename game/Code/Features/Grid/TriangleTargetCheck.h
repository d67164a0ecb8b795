#pragma once
#include "game/Code/Features/Grid/AbstractGridViewModel.h"

namespace Marrowfen::Stickwright::Features::Grid {

// The target check of the triangle boards: rhombus, hexagon and triangle targets in their stored
// order, a miss ends it; square targets are skipped. Then the stick count and the move count.
bool CheckTriangleTargets(AbstractGridViewModel& board, const Geometry::ShapesCountInfo& quadrangles);

} // namespace Marrowfen::Stickwright::Features::Grid
