#pragma once
// The one drawing interface that the world and the UI draw through. Coordinates are target
// pixels with the origin at the top-left and y growing downwards. Both back ends (a window and
// an offscreen surface) implement it on SDL2's renderer, so they draw the same frame.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Engine/Math.h"

namespace Platform::Render {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;

// A texture owned by the renderer. 0 draws untextured (solid colour).
using TextureId = std::uint32_t;
inline constexpr TextureId NoTexture = 0;

struct Vertex {
    Vector2 position; // target pixels
    Color color;      // multiplies the texture; alpha blends
    Vector2 uv;       // 0..1 over the whole texture
};

struct TextStyle {
    int pixelSize = 32;
    bool bold = false;
    bool operator==(const TextStyle&) const = default;
};

class IRenderer {
public:
    virtual ~IRenderer() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Starts a frame: clears the whole target and removes any clip.
    virtual void BeginFrame(Color clear) = 0;
    // Shows the frame (a window presents; the offscreen target keeps its pixels for reading).
    virtual void EndFrame() = 0;

    virtual void FillRect(const Rect& pixels, Color color) = 0;
    // Triangles; indices address vertices in threes.
    virtual void DrawGeometry(TextureId texture, std::span<const Vertex> vertices,
                              std::span<const int> indices) = 0;
    // Restricts drawing to a pixel rectangle; nullopt draws everywhere again.
    virtual void SetClip(std::optional<Rect> pixels) = 0;
    virtual std::optional<Rect> Clip() const = 0;

    // A sprite texture by name (a PNG under the sprites directory). A missing one gives a
    // visible placeholder and one warning per name.
    virtual TextureId LoadTexture(std::string_view name) = 0;
    virtual Vector2 TextureSize(TextureId texture) const = 0;
    // One line of text drawn white on transparent, so a vertex colour tints it. Cached.
    virtual TextureId TextTexture(std::string_view utf8, TextStyle style) = 0;
};

// A textured quad from four corners (top-left, top-right, bottom-right, bottom-left) and the
// texture region they show, in 0..1 texture coordinates.
void DrawQuad(IRenderer& renderer, TextureId texture, const Vector2 (&corners)[4], const Rect& uv,
              Color color);
// An axis-aligned quad.
void DrawQuad(IRenderer& renderer, TextureId texture, const Rect& pixels, const Rect& uv, Color color);

} // namespace Platform::Render
