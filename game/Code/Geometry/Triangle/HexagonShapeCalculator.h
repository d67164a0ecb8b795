#pragma once
#include "game/Code/Geometry/Utils/ShapeCalculator.h"

namespace Marrowfen::Stickwright::Geometry {

// Regular hexagons of side 1 to MAX_EDGE_VALUE on the triangle grid; every size counts, equal
// shapes or not.
class HexagonShapeCalculator final : public ShapeCalculator {
public:
    static constexpr std::int32_t MAX_EDGE_VALUE = 7;

    ShapesCountInfo Calculate(const IGridDataProvider& grid, bool equalShapesOnly) const override;

    static MatchSet IsThereAHexagon(const IGridDataProvider& grid, std::int32_t x, std::int32_t y,
                                    std::int32_t e);
};

} // namespace Marrowfen::Stickwright::Geometry
