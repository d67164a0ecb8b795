#pragma once
#include "game/Code/Geometry/Utils/ShapeCalculator.h"

namespace Marrowfen::Stickwright::Geometry {

// Rhombi of side 1 to MAX_EDGE_VALUE on the triangle grid in their three orientations; every
// size counts, equal shapes or not.
class QuadrangleShapeCalculator final : public ShapeCalculator {
public:
    static constexpr std::int32_t MAX_EDGE_VALUE = 7;

    ShapesCountInfo Calculate(const IGridDataProvider& grid, bool equalShapesOnly) const override;

    static MatchSet IsThereATopQuadrangle(const IGridDataProvider& grid, std::int32_t x, std::int32_t y,
                                          std::int32_t e);
    static MatchSet IsThereABottomQuadrangle(const IGridDataProvider& grid, std::int32_t x, std::int32_t y,
                                             std::int32_t e);
    static MatchSet IsThereABottom2Quadrangle(const IGridDataProvider& grid, std::int32_t x, std::int32_t y,
                                              std::int32_t e);
};

} // namespace Marrowfen::Stickwright::Geometry
