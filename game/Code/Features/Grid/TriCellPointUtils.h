#pragma once
#include <cstdint>

#include "game/Code/Domain/GridPosition.h"
#include "platform/TriGrid/TriPoints.h"

namespace Marrowfen::Stickwright::Features::Grid {

// Board slots to lattice cells. The cell of slots (c, r, 0) and (c, r, 1) is the triangle hanging
// from lattice point (c, r); a horizontal slot belongs to the triangle above it.
class TriCellPointUtils {
public:
    static Platform::TriGrid::TriCellPoint From(std::int32_t column, std::int32_t row,
                                                Domain::GridPosition position);
};

} // namespace Marrowfen::Stickwright::Features::Grid
