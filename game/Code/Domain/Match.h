#pragma once
// A matchstick on the live board. The board that created it owns it; its scene object belongs
// to the object pool and is only referenced.
#include "game/Code/Domain/GridPosition.h"
#include "platform/Engine/Ref.h"
#include "platform/Reactive/ReactiveValue.h"
#include "platform/TriGrid/TriPoints.h"

#include <cstdint>
#include <string>

namespace Platform::Engine {
class SceneObject;
}

namespace Marrowfen::Stickwright::Domain {

class Match {
public:
    Match() = default;
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    void init(std::int32_t column, std::int32_t row, GridPosition position);
    std::int32_t getColumn() const { return column; }
    std::int32_t getRow() const { return row; }
    GridPosition getPosition() const { return position; }

    void ToggleSelection();
    // "col: 3 row: 1 pos:Vertical_Center"
    std::string ToString() const;

    Platform::TriGrid::TriCellPoint CellPoint;
    Platform::TriGrid::TriEdgePoint EdgePoint;
    std::int32_t column = 0;
    std::int32_t row = 0;
    GridPosition position = GridPosition::Horizontal_Left;
    Platform::Reactive::ReactiveValue<bool> isSelected{false};
    Platform::Engine::Ref<Platform::Engine::SceneObject> sceneObject;
};

} // namespace Marrowfen::Stickwright::Domain
