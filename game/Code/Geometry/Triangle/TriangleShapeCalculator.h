#pragma once
#include "game/Code/Geometry/Utils/ShapeCalculator.h"

namespace Marrowfen::Stickwright::Geometry {

// Upward and downward triangles of side 1 to 4 on the triangle grid (side 1 only when only
// equal shapes count).
class TriangleShapeCalculator final : public ShapeCalculator {
public:
    ShapesCountInfo Calculate(const IGridDataProvider& grid, bool equalShapesOnly) const override;

    static MatchSet IsThereATopTriangle(const IGridDataProvider& grid, std::int32_t x, std::int32_t y,
                                        std::int32_t e);
    static MatchSet IsThereABottomTriangle(const IGridDataProvider& grid, std::int32_t x, std::int32_t y,
                                           std::int32_t e);
};

} // namespace Marrowfen::Stickwright::Geometry
