#pragma once
#include "platform/Engine/SceneObject.h"

namespace App::CoreUtilityToolkit {

class Components {
public:
    // Leaves a display copy that only draws: destroys the behaviour components of the object and
    // its active children. Kept are the engine's own kinds (renderers, UI graphics and texts,
    // canvases, cameras, colliders, audio sources).
    static void StripAllGameScripts(Platform::Engine::SceneObject& object);
};

} // namespace App::CoreUtilityToolkit
