#pragma once
// The triangle lattice's cell size as the game's data asset holds it. The board scope registers
// the scene's asset; the triangle board keeps its own constant of the same size.
#include "platform/Engine/Math.h"

namespace Marrowfen::Stickwright::Features::Grid {

class TriangleGridSettings {
public:
    Platform::Engine::Vector2 cellDimensions{112.5f, 99.0f};

    Platform::Engine::Vector2 CellDimensions() const { return cellDimensions; }
};

} // namespace Marrowfen::Stickwright::Features::Grid
