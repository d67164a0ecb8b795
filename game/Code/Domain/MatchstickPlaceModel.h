#pragma once
// An empty slot, drawn as a faint placeholder under the sticks.
#include "game/Code/Domain/GridPosition.h"
#include "platform/Engine/Ref.h"

#include <cstdint>

namespace Marrowfen::Stickwright::Features::Grid {
class MatchstickView;
}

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
    // Set by the grid view when it shows the placeholder.
    Platform::Engine::Ref<Features::Grid::MatchstickView> View;
};

} // namespace Marrowfen::Stickwright::Domain
