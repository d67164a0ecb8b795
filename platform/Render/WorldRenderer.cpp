/*
 * Draws a camera's background and sprites through an IRenderer. DrawCamera sorts and clips, then
 * DrawSprite turns each sprite into a texture region and four target-pixel corners, which go out
 * as one quad or through DrawSliced as nine. Screen y grows upwards and target y downwards, so
 * every point passes through ScreenToTarget before it is drawn.
 */
#include "platform/Render/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Transform.h"

namespace Platform::Render {

namespace {
// Goes along the top and bottom edges by u, then between those two points by v. For an upright 100
// x 40 quad at the origin, u 0.25 and v 0.5 give (25, 20).
Vector2 Bilinear(const Vector2 (&c)[4], float u, float v) {
    // c: top-left, top-right, bottom-right, bottom-left; u right, v down.
    Vector2 top = c[0] + (c[1] - c[0]) * u;
    Vector2 bottom = c[3] + (c[2] - c[3]) * u;
    return top + (bottom - top) * v;
}

// Edges along the target's axes, in either orientation (turned by a multiple of 90 degrees).
bool AxisAligned(const Vector2 (&c)[4]) {
    // In target pixels; it absorbs the rounding that the matrix and camera steps leave on an
    // upright quad.
    constexpr float Tolerance = 1e-3f;
    auto same = [](float a, float b) { return std::fabs(a - b) <= Tolerance; };
    return (same(c[0].y, c[1].y) && same(c[1].x, c[2].x) && same(c[2].y, c[3].y) && same(c[3].x, c[0].x)) ||
           (same(c[0].x, c[1].x) && same(c[1].y, c[2].y) && same(c[2].x, c[3].x) && same(c[3].y, c[0].y));
}
} // namespace

// Lays a 4 x 4 grid over the quad and a matching one over the texture region. The outer rows and
// columns hold the borders, while the middle ones stretch to fill what is left.
void DrawSliced(IRenderer& renderer, TextureId texture, const Vector2 (&corners)[4], const Rect& uv,
                const float (&quadBorder)[4], const float (&uvBorder)[4], Color color) {
    // Borders in order left, bottom, right, top.
    const float qu[4] = {0, quadBorder[0], 1 - quadBorder[2], 1};
    // v runs downwards, so the top border (index 3) comes first: top 0.1 and bottom 0.2 give 0,
    // 0.1, 0.8, 1.
    const float qv[4] = {0, quadBorder[3], 1 - quadBorder[1], 1};
    const float tu[4] = {uv.xMin(), uv.xMin() + uvBorder[0] * uv.width, uv.xMax() - uvBorder[2] * uv.width,
                         uv.xMax()};
    const float tv[4] = {uv.yMin(), uv.yMin() + uvBorder[3] * uv.height, uv.yMax() - uvBorder[1] * uv.height,
                         uv.yMax()};
    // An upright panel's slices are drawn as rectangles of whole pixels. Each edge goes to the
    // pixel it falls in, so neighbouring slices meet without a gap at any scale; from fractional
    // edges the renderer would round each slice's start and size apart and lose a column between.
    const bool snap = AxisAligned(corners);
    Vertex vertices[16];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            Vector2 p = Bilinear(corners, qu[i], qv[j]);
            if (snap)
                p = {std::floor(p.x), std::floor(p.y)};
            vertices[j * 4 + i] = {p, color, {tu[i], tv[j]}};
        }
    // Nine cells of two triangles with three indices each make 54.
    int indices[54];
    int n = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            int a = j * 4 + i;
            // a is the cell's top-left vertex and a + 4 the one below it. The centre cell has a =
            // 5 and gives triangles 5, 6, 10 and 5, 10, 9.
            int quad[6] = {a, a + 1, a + 5, a, a + 5, a + 4};
            for (int k : quad)
                indices[n++] = k;
        }
    renderer.DrawGeometry(texture, vertices, indices);
}

void WorldRenderer::DrawCamera(IRenderer& renderer, const Camera& camera) {
    Rect px = camera.PixelRect();
    // The rectangle's upper edge on screen is its top in the target: with a target 600 high, yMax
    // 500 becomes y 100.
    Vector2 topLeft = ScreenToTarget(renderer, {px.x, px.yMax()});
    Rect target(topLeft.x, topLeft.y, px.width, px.height);
    if (camera.clearBackground)
        renderer.FillRect(target, camera.backgroundColor.WithAlpha(1));
    auto sprites = Engine::FindObjectsOfType<SpriteRenderer>();
    // The sort must be stable: sprites of equal sortingOrder keep the order in which they were
    // found, and that order decides which is drawn on top.
    std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    // The caller's clip is kept and put back after the loop, so the camera's rectangle limits only
    // its own sprites.
    auto previousClip = renderer.Clip();
    renderer.SetClip(target);
    for (SpriteRenderer* s : sprites)
        if (s->IsActiveAndEnabled())
            DrawSprite(renderer, camera, *s);
    renderer.SetClip(previousClip);
}

void WorldRenderer::DrawSprite(IRenderer& renderer, const Camera& camera, const SpriteRenderer& s) {
    if (!s.sprite || s.color.a <= 0)
        return;
    const Sprite& sprite = *s.sprite;
    TextureId texture = renderer.LoadTexture(sprite.texture);
    Vector2 texSize = renderer.TextureSize(texture);
    // The uv division below needs both sizes above zero.
    if (texSize.x <= 0 || texSize.y <= 0)
        return;
    // Both sizes are positive in texSize, so an unreadable file's 0 x 0 can never match it, and
    // the sprite's rect is used only with a texture of the file's own size.
    Vector2 fileSize = Sprite::TextureFileSize(sprite.texture);
    // A placeholder stands in for a missing file: show all of it.
    Rect region = fileSize == texSize ? sprite.rect : Rect(0, 0, texSize.x, texSize.y);
    Rect uv(region.x / texSize.x, region.y / texSize.y, region.width / texSize.x, region.height / texSize.y);
    // A flip starts at the far edge and runs backwards: x 0.25 with width 0.25 becomes x 0.5 with
    // width -0.25. Only the texture is mirrored; the corners and pivot stay where they are.
    if (s.flipX)
        uv = Rect(uv.xMax(), uv.y, -uv.width, uv.height);
    if (s.flipY)
        uv = Rect(uv.x, uv.yMax(), uv.width, -uv.height);

    Vector3 local[4];
    s.LocalCorners(local); // bottom-left, top-left, top-right, bottom-right
    auto m = s.GetTransform().LocalToWorldMatrix();
    auto toTarget = [&](Vector3 p) {
        Vector3 screen = camera.WorldToScreenPoint(m.MultiplyPoint(p));
        return ScreenToTarget(renderer, {screen.x, screen.y});
    };
    // Reordered to start at top-left and go clockwise, the order Bilinear expects.
    const Vector2 corners[4] = {toTarget(local[1]), toTarget(local[2]), toTarget(local[3]),
                                toTarget(local[0])};
    if (s.drawMode == SpriteRenderer::DrawMode::Sliced && !sprite.border.IsZero() && region.width > 0 &&
        region.height > 0) {
        // Local units become texture pixels here: 2 units at 100 pixels per unit are 200, so a 10
        // pixel border takes 0.05 of the edge. The cap of 0.5 stops opposite borders from crossing
        // on a small quad, and 1e-3 avoids dividing by zero.
        Vector2 drawn = s.DrawnSize() * sprite.pixelsPerUnit;
        const float quadBorder[4] = {
            std::min(0.5f, sprite.border.left / std::max(drawn.x, 1e-3f)),
            std::min(0.5f, sprite.border.bottom / std::max(drawn.y, 1e-3f)),
            std::min(0.5f, sprite.border.right / std::max(drawn.x, 1e-3f)),
            std::min(0.5f, sprite.border.top / std::max(drawn.y, 1e-3f)),
        };
        const float uvBorder[4] = {sprite.border.left / region.width, sprite.border.bottom / region.height,
                                   sprite.border.right / region.width, sprite.border.top / region.height};
        DrawSliced(renderer, texture, corners, uv, quadBorder, uvBorder, s.color);
        return;
    }
    DrawQuad(renderer, texture, corners, uv, s.color);
}

} // namespace Platform::Render
