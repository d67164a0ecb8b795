#pragma once
// Screen geometry of the older UI elements.
#include "platform/Engine/Math.h"
#include "platform/Engine/Transform.h"

namespace Marrowfen::UI::Element {

class GeometryUtils {
public:
    // The pointer's screen position in the world, on the plane of root as the main camera sees
    // it. Without a camera it logs an error and gives the origin.
    static Platform::Engine::Vector3 GetWorldPosition(const Platform::Engine::Transform& root);
    // The screen in pixels, centred on the origin.
    static Platform::Engine::Rect ScreenRect();
};

} // namespace Marrowfen::UI::Element
