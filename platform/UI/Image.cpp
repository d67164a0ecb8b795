/*
 * Turns a rect, a sprite and the fill settings into quads or a triangle fan for the renderer. Draw
 * resolves the colour, the texture and its uv, may shrink the rect to keep the sprite's aspect,
 * and then picks one path: filled first, then nine-sliced, then a plain quad. Local y points up
 * while v runs down the texture, so the fill code flips the vertical direction. No state is kept
 * between draws.
 */
#include "platform/UI/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Render/WorldRenderer.h"

namespace Platform::UI {

using Engine::Rect;
using Engine::Vector2;

namespace {

struct Uv {
    Rect rect{0, 0, 1, 1};
    Vector2 regionPixels; // the sprite region's size in pixels
};

// Maps the sprite's pixel rect to texture fractions: x 64 and width 32 in a 128 pixel wide texture
// give 0.5 and 0.25. Draw checks that regionPixels is above zero before it divides by it.
Uv SpriteUv(Render::IRenderer& renderer, const Render::Sprite& sprite, Render::TextureId texture) {
    Vector2 tex = renderer.TextureSize(texture);
    if (tex.x <= 0 || tex.y <= 0)
        return {};
    // A placeholder stands in for a missing file: show all of it.
    if (Render::Sprite::TextureFileSize(sprite.texture) != tex)
        return {Rect(0, 0, 1, 1), tex};
    const Rect& r = sprite.rect;
    return {Rect(r.x / tex.x, r.y / tex.y, r.width / tex.x, r.height / tex.y), r.Size()};
}

} // namespace

float Image::PreferredWidth() const {
    return sprite ? sprite->rect.width * 100 / sprite->pixelsPerUnit : 0;
}

float Image::PreferredHeight() const {
    return sprite ? sprite->rect.height * 100 / sprite->pixelsPerUnit : 0;
}

void Image::Draw(UIDrawContext& context) {
    Engine::Color c = DrawColor(context);
    if (c.a <= 0)
        return;
    Rect rect = RectTransform().GetRect();
    Render::TextureId texture = Render::NoTexture;
    Uv uv;
    if (sprite) {
        texture = context.renderer.LoadTexture(sprite->texture);
        uv = SpriteUv(context.renderer, *sprite, texture);
        if (preserveAspect && uv.regionPixels.x > 0 && uv.regionPixels.y > 0) {
            float aspect = uv.regionPixels.x / uv.regionPixels.y;
            if (rect.width / rect.height > aspect) {
                // A 200 by 100 rect with a square sprite becomes 100 wide and moves right by 50,
                // so the image stays centred.
                float w = rect.height * aspect;
                rect = Rect(rect.x + (rect.width - w) / 2, rect.y, w, rect.height);
            } else {
                float h = rect.width / aspect;
                rect = Rect(rect.x, rect.y + (rect.height - h) / 2, rect.width, h);
            }
        }
    }
    if (type == Type::Filled) {
        DrawFilled(context, texture, rect, uv.rect, c);
        return;
    }
    Vector2 corners[4];
    LocalRectToTarget(context, rect, corners);
    if (type == Type::Sliced && sprite && !sprite->border.IsZero() && rect.width > 0 && rect.height > 0 &&
        uv.regionPixels.x > 0 && uv.regionPixels.y > 0) {
        const auto& b = sprite->border;
        // Dividing by the multiplier makes borders thinner as it grows: at 100 pixels per unit and
        // a multiplier of 2, a 10 pixel border covers 5 units, or 0.05 of a 100 wide rect. The cap
        // of 0.5 below keeps opposite borders from crossing on a small rect.
        float unitsPerPixel = 100 / sprite->pixelsPerUnit / std::max(pixelsPerUnitMultiplier, 1e-3f);
        const float quadBorder[4] = {std::min(0.5f, b.left * unitsPerPixel / rect.width),
                                     std::min(0.5f, b.bottom * unitsPerPixel / rect.height),
                                     std::min(0.5f, b.right * unitsPerPixel / rect.width),
                                     std::min(0.5f, b.top * unitsPerPixel / rect.height)};
        // Fractions of the sprite's region, not of the whole texture, in the same order as
        // quadBorder.
        const float uvBorder[4] = {b.left / uv.regionPixels.x, b.bottom / uv.regionPixels.y,
                                   b.right / uv.regionPixels.x, b.top / uv.regionPixels.y};
        Render::DrawSliced(context.renderer, texture, corners, uv.rect, quadBorder, uvBorder, c);
        return;
    }
    Render::DrawQuad(context.renderer, texture, corners, uv.rect, c);
}

void Image::DrawFilled(UIDrawContext& context, Render::TextureId texture, const Rect& rect, const Rect& uv,
                       Engine::Color c) {
    float amount = Engine::Mathf::Clamp01(fillAmount);
    if (amount <= 0)
        return;
    if (fillMethod != FillMethod::Radial360) {
        Rect part = rect;
        Rect partUv = uv;
        if (fillMethod == FillMethod::Horizontal) {
            part.width = rect.width * amount;
            partUv.width = uv.width * amount;
            if (fillOrigin == 1) {
                part.x = rect.xMax() - part.width;
                partUv.x = uv.xMax() - partUv.width;
            }
        } else {
            part.height = rect.height * amount;
            // At 0.25 from the bottom, a v range of 0 to 1 is cut to 0.75 to 1.
            partUv.height = uv.height * amount;
            if (fillOrigin == 1)
                part.y = rect.yMax() - part.height; // from the top: the uv's top rows
            else
                partUv.y = uv.yMax() - partUv.height;
        }
        Vector2 corners[4];
        LocalRectToTarget(context, part, corners);
        Render::DrawQuad(context.renderer, texture, corners, partUv, c);
        return;
    }
    // Radial: a fan from the centre, swept from the origin edge's middle.
    constexpr float Pi = Engine::Mathf::PI;
    // Wraps the origin into 0 to 3, so -1 counts as 3 although % keeps the sign.
    float start = static_cast<float>(((fillOrigin % 4) + 4) % 4) * Pi / 2; // 0 top, then clockwise
    float sweep = amount * 2 * Pi;
    Vector2 centre = rect.Center();
    float hw = rect.width / 2;
    float hh = rect.height / 2;
    // Finds where the ray at this angle leaves the rect, taking the nearer of the side edge and
    // the top or bottom edge. The huge fallback avoids a division by zero for an edge the ray runs
    // parallel to.
    auto boundary = [&](float angle) {
        float dx = std::sin(angle);
        float dy = std::cos(angle);
        float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f,
                           std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f);
        return Vector2{centre.x + dx * t, centre.y + dy * t};
    };
    std::vector<float> angles{0, sweep};
    float cornerAngles[4] = {std::atan2(hw, hh), Pi - std::atan2(hw, hh), Pi + std::atan2(hw, hh),
                             2 * Pi - std::atan2(hw, hh)};
    // Without a vertex at each corner the sweep passes, a triangle would cut that corner off. A
    // square filled to 0.25 from the top sweeps 90 degrees and gains the corner at 45, so angles
    // 0, 45 and 90 make two triangles.
    for (float a : cornerAngles) {
        // Corners measured from the top; shift them into the sweep's own frame.
        float rel = std::fmod(a - start + 4 * Pi, 2 * Pi);
        if (!fillClockwise)
            rel = std::fmod(start - a + 4 * Pi, 2 * Pi);
        if (rel > 0 && rel < sweep)
            angles.push_back(rel);
    }
    std::sort(angles.begin(), angles.end());
    auto m = GetTransform().LocalToWorldMatrix();
    auto vertex = [&](Vector2 local) {
        float u = uv.x + (local.x - rect.x) / std::max(rect.width, 1e-6f) * uv.width;
        float v = uv.y + (1 - (local.y - rect.y) / std::max(rect.height, 1e-6f)) * uv.height;
        return Render::Vertex{context.ToTarget(m.MultiplyPoint({local.x, local.y, 0})), c, {u, v}};
    };
    std::vector<Render::Vertex> vertices{vertex(centre)};
    for (float rel : angles) {
        float a = fillClockwise ? start + rel : start - rel;
        vertices.push_back(vertex(boundary(a)));
    }
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        indices.push_back(0);
        indices.push_back(i);
        indices.push_back(i + 1);
    }
    context.renderer.DrawGeometry(texture, vertices, indices);
}

} // namespace Platform::UI
