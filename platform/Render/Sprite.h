#pragma once
// Sprite: a region of a texture with its pixels-per-unit, pivot and slicing borders. Regions
// are in texture pixels with the origin at the texture's top-left corner.
#include <memory>
#include <string>
#include <string_view>

#include "platform/Engine/Math.h"

namespace Platform::Render {

struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite {
public:
    std::string texture; // the name LoadTexture takes
    Engine::Rect rect;   // region in texture pixels
    float pixelsPerUnit = 100;
    Engine::Vector2 pivot{0.5f, 0.5f}; // normalized within the region, (0, 0) bottom-left
    SpriteBorder border;               // slicing borders in texture pixels

    // The whole texture "<name>.png" of the sprites directory. A missing file still gives a
    // sprite (drawn as the placeholder) of the placeholder's size.
    static std::shared_ptr<Sprite> Load(std::string_view name, float pixelsPerUnit = 100);
    static std::shared_ptr<Sprite> Create(std::string texture, Engine::Rect rect,
                                          Engine::Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                          SpriteBorder border = {});

    const std::string& Name() const { return texture; }
    // Size in world units.
    Engine::Vector2 Size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // Pixel size of a texture as stored on disk (0 x 0 when it cannot be read). Cached.
    static Engine::Vector2 TextureFileSize(std::string_view name);
};

} // namespace Platform::Render
