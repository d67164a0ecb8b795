#pragma once
#include "game/Code/Geometry/Utils/ShapeCalculator.h"

namespace Marrowfen::Stickwright::Geometry {

// Squares of side 1 to 5 on the square grid (side 1 only when only equal shapes count).
class SquareShapeCalculator final : public ShapeCalculator {
public:
    ShapesCountInfo Calculate(const IGridDataProvider& grid, bool equalShapesOnly) const override;

private:
    static bool IsThereASquare(const IGridDataProvider& grid, std::int32_t x, std::int32_t y, std::int32_t e,
                               MatchSet& used);
};

} // namespace Marrowfen::Stickwright::Geometry
