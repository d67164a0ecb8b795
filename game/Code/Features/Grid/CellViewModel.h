#pragma once
#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"
#include "platform/TriGrid/TriPoints.h"

namespace Marrowfen::Stickwright::Features::Grid {

// One triangle cell of the triangle board's lattice; the grid view creates its object.
class CellViewModel {
public:
    Platform::TriGrid::TriCellPoint Point;
    Platform::Engine::Ref<Platform::Engine::SceneObject> CellObject;
};

} // namespace Marrowfen::Stickwright::Features::Grid
