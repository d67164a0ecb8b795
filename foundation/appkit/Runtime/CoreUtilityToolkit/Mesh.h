#pragma once
// The minimum of a mesh that the toolkit's flat quads need: vertices, UVs, triangles and bounds.
// Nothing draws it; it stands for the shape of a mask or hit area.
#include <vector>

#include "foundation/appkit/Runtime/CoreUtilityToolkit/Bounds.h"
#include "platform/Engine/Math.h"

namespace App::CoreUtilityToolkit {

struct Mesh {
    std::vector<Platform::Engine::Vector3> vertices;
    std::vector<Platform::Engine::Vector2> uv;
    std::vector<int> triangles;
    Bounds bounds;
    bool dynamic = false;
    bool dontSave = false; // never saved with the scene, never unloaded on its own

    bool IsEmpty() const { return vertices.empty(); }
    void Clear() { *this = Mesh{{}, {}, {}, {}, dynamic, dontSave}; }
};

} // namespace App::CoreUtilityToolkit
