/*
 * Tests the point in the object's local space, where the box is axis-aligned.
 */
#include "platform/Render/BoxCollider2D.h"

#include <cmath>

#include "platform/Engine/Transform.h"

namespace Platform::Render {

bool BoxCollider2D::OverlapPoint(Engine::Vector2 world) const {
    Engine::Vector3 local =
        GetTransform().InverseTransformPoint({world.x, world.y, GetTransform().Position().z});
    // Edges count as inside: size.x 1 with offset.x 0 accepts -0.5 to 0.5.
    return std::fabs(local.x - offset.x) <= size.x / 2 && std::fabs(local.y - offset.y) <= size.y / 2;
}

} // namespace Platform::Render
