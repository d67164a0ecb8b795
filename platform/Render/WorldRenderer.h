#pragma once
// Draws what a camera sees: its background, then every active sprite renderer of the loaded
// scenes in sorting order, then hierarchy order.
#include "platform/Render/Camera.h"
#include "platform/Render/IRenderer.h"
#include "platform/Render/SpriteRenderer.h"

namespace Platform::Render {

class WorldRenderer {
public:
    static void DrawCamera(IRenderer& renderer, const Camera& camera);
    // One sprite through a camera; also used for nine-slicing.
    static void DrawSprite(IRenderer& renderer, const Camera& camera, const SpriteRenderer& sprite);
    // Screen pixels (origin bottom-left) to target pixels (origin top-left).
    static Vector2 ScreenToTarget(const IRenderer& renderer, Vector2 screen) {
        return {screen.x, static_cast<float>(renderer.Height()) - screen.y};
    }
};

// Nine-slices a quad: draws the region of a texture into four corners given in target pixels
// (top-left, top-right, bottom-right, bottom-left) with borders kept at their size. Borders are
// fractions of the quad's edges and of the texture region.
void DrawSliced(IRenderer& renderer, TextureId texture, const Vector2 (&corners)[4], const Rect& uv,
                const float (&quadBorder)[4], const float (&uvBorder)[4], Color color);

} // namespace Platform::Render
