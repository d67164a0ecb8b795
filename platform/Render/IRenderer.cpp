/*
 * Turns a rectangle or four corners into one quad of two triangles for the renderer. The rectangle
 * form only lists its corners and hands them to the corner form, which pairs them with the
 * texture's corners in the same order.
 */
#include "platform/Render/IRenderer.h"

namespace Platform::Render {

void DrawQuad(IRenderer& renderer, TextureId texture, const Vector2 (&corners)[4], const Rect& uv,
              Color color) {
    const Vertex vertices[4] = {
        {corners[0], color, {uv.xMin(), uv.yMin()}},
        {corners[1], color, {uv.xMax(), uv.yMin()}},
        {corners[2], color, {uv.xMax(), uv.yMax()}},
        {corners[3], color, {uv.xMin(), uv.yMax()}},
    };
    // The two triangles share the diagonal from corner 0 to corner 2.
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    renderer.DrawGeometry(texture, vertices, indices);
}

void DrawQuad(IRenderer& renderer, TextureId texture, const Rect& pixels, const Rect& uv, Color color) {
    const Vector2 corners[4] = {
        {pixels.xMin(), pixels.yMin()},
        {pixels.xMax(), pixels.yMin()},
        {pixels.xMax(), pixels.yMax()},
        {pixels.xMin(), pixels.yMax()},
    };
    DrawQuad(renderer, texture, corners, uv, color);
}

} // namespace Platform::Render
