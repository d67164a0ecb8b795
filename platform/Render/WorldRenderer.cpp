#include "platform/Render/WorldRenderer.h"

#include <algorithm>
#include <vector>

#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Transform.h"

namespace Platform::Render {

namespace {
Vector2 Bilinear(const Vector2 (&c)[4], float u, float v) {
    // c: top-left, top-right, bottom-right, bottom-left; u right, v down.
    Vector2 top = c[0] + (c[1] - c[0]) * u;
    Vector2 bottom = c[3] + (c[2] - c[3]) * u;
    return top + (bottom - top) * v;
}
} // namespace

void DrawSliced(IRenderer& renderer, TextureId texture, const Vector2 (&corners)[4], const Rect& uv,
                const float (&quadBorder)[4], const float (&uvBorder)[4], Color color) {
    // Borders in order left, bottom, right, top.
    const float qu[4] = {0, quadBorder[0], 1 - quadBorder[2], 1};
    const float qv[4] = {0, quadBorder[3], 1 - quadBorder[1], 1};
    const float tu[4] = {uv.xMin(), uv.xMin() + uvBorder[0] * uv.width, uv.xMax() - uvBorder[2] * uv.width,
                         uv.xMax()};
    const float tv[4] = {uv.yMin(), uv.yMin() + uvBorder[3] * uv.height, uv.yMax() - uvBorder[1] * uv.height,
                         uv.yMax()};
    Vertex vertices[16];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            vertices[j * 4 + i] = {Bilinear(corners, qu[i], qv[j]), color, {tu[i], tv[j]}};
    int indices[54];
    int n = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            int a = j * 4 + i;
            int quad[6] = {a, a + 1, a + 5, a, a + 5, a + 4};
            for (int k : quad)
                indices[n++] = k;
        }
    renderer.DrawGeometry(texture, vertices, indices);
}

void WorldRenderer::DrawCamera(IRenderer& renderer, const Camera& camera) {
    Rect px = camera.PixelRect();
    Vector2 topLeft = ScreenToTarget(renderer, {px.x, px.yMax()});
    Rect target(topLeft.x, topLeft.y, px.width, px.height);
    if (camera.clearBackground)
        renderer.FillRect(target, camera.backgroundColor.WithAlpha(1));
    auto sprites = Engine::FindObjectsOfType<SpriteRenderer>();
    std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->sortingOrder < b->sortingOrder;
    });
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
    if (texSize.x <= 0 || texSize.y <= 0)
        return;
    Vector2 fileSize = Sprite::TextureFileSize(sprite.texture);
    // A placeholder stands in for a missing file: show all of it.
    Rect region = fileSize == texSize ? sprite.rect : Rect(0, 0, texSize.x, texSize.y);
    Rect uv(region.x / texSize.x, region.y / texSize.y, region.width / texSize.x, region.height / texSize.y);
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
    const Vector2 corners[4] = {toTarget(local[1]), toTarget(local[2]), toTarget(local[3]),
                                toTarget(local[0])};
    if (s.drawMode == SpriteRenderer::DrawMode::Sliced && !sprite.border.IsZero() && region.width > 0 &&
        region.height > 0) {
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
