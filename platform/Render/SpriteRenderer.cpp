/*
 * Works out the quad a sprite covers. DrawnSize feeds LocalCorners, and WorldBounds puts those
 * four corners through the object's matrix.
 */
#include "platform/Render/SpriteRenderer.h"

#include <algorithm>

#include "platform/Engine/Transform.h"

namespace Platform::Render {

Engine::Vector2 SpriteRenderer::DrawnSize() const {
    if (drawMode == DrawMode::Sliced || !sprite)
        return size;
    return sprite->Size();
}

void SpriteRenderer::LocalCorners(Engine::Vector3 (&out)[4]) const {
    Engine::Vector2 s = DrawnSize();
    Engine::Vector2 pivot = sprite ? sprite->pivot : Engine::Vector2{0.5f, 0.5f};
    // The pivot lands on the local origin: size 2 x 1 with pivot (0.5, 0) spans x -1 to 1 and y 0
    // to 1.
    float x0 = -pivot.x * s.x;
    float y0 = -pivot.y * s.y;
    out[0] = {x0, y0, 0};
    out[1] = {x0, y0 + s.y, 0};
    out[2] = {x0 + s.x, y0 + s.y, 0};
    out[3] = {x0 + s.x, y0, 0};
}

Engine::Rect SpriteRenderer::WorldBounds() const {
    Engine::Vector3 corners[4];
    LocalCorners(corners);
    auto m = GetTransform().LocalToWorldMatrix();
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    // After a rotation any corner may be the extreme one, so two opposite corners would not be
    // enough.
    for (auto& c : corners) {
        Engine::Vector3 w = m.MultiplyPoint(c);
        minX = std::min(minX, w.x);
        minY = std::min(minY, w.y);
        maxX = std::max(maxX, w.x);
        maxY = std::max(maxY, w.y);
    }
    return Engine::Rect::MinMax(minX, minY, maxX, maxY);
}

} // namespace Platform::Render
