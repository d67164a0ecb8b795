#pragma once
// Holds the mesh of its object. The mesh belongs to whoever made it; the filter shares it.
#include <memory>

#include "foundation/appkit/Runtime/CoreUtilityToolkit/Mesh.h"
#include "platform/Engine/Component.h"

namespace App::CoreUtilityToolkit {

class MeshFilter : public Platform::Engine::Component {
public:
    std::shared_ptr<Mesh> mesh;
};

} // namespace App::CoreUtilityToolkit
