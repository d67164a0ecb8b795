#pragma once
// A rectangular pointer target for world objects: the event system's world raycast hits it.
#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"

namespace Platform::Render {

class BoxCollider2D : public Engine::Component {
public:
    Engine::Vector2 size{1, 1}; // in the object's local units
    Engine::Vector2 offset;

    // True when the world point lies inside the box as the transform places it.
    bool OverlapPoint(Engine::Vector2 world) const;
};

} // namespace Platform::Render
