#pragma once
// An empty slot, drawn as a faint placeholder under the sticks.
#include "game/Code/Domain/GridPosition.h"

#include <cstdint>

namespace Marrowfen::Stickwright::Domain {

class MatchstickPlaceModel {
public:
    MatchstickPlaceModel() = default;
    MatchstickPlaceModel(std::int32_t row, std::int32_t column, GridPosition position, bool isPartOfShape)
        : Row(row), Column(column), Position(position), IsPartOfShape(isPartOfShape) {}

    std::int32_t Row = 0;
    std::int32_t Column = 0;
    GridPosition Position = GridPosition::Horizontal_Left;
    bool IsPartOfShape = false;
    // The placeholder's view joins with the grid view.
};

} // namespace Marrowfen::Stickwright::Domain
