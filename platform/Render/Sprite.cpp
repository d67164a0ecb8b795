/*
 * Builds sprites and finds out how large a texture's file is. Load measures the file through a
 * cache shared by the whole process, then passes a rectangle over the full texture to Create,
 * which fills in the fields.
 */
#include "platform/Render/Sprite.h"

#include <SDL_image.h>

#include <map>

#include "platform/Render/SdlRenderer.h"

namespace Platform::Render {

Engine::Vector2 Sprite::TextureFileSize(std::string_view name) {
    static std::map<std::string, Engine::Vector2, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end())
        return it->second;
    Engine::Vector2 size;
    std::string key(name);
    // An empty name, or one containing "..", never reaches the disk and is cached like a file that
    // failed to load.
    if (!key.empty() && key.find("..") == std::string::npos) {
        auto path = SdlRenderer::SpritesDirectory() / (key + ".png");
        if (SDL_Surface* s = IMG_Load(path.string().c_str())) {
            size = {static_cast<float>(s->w), static_cast<float>(s->h)};
            SDL_FreeSurface(s);
        }
    }
    // Failures are stored too, so a file added later is not noticed while the process runs.
    cache.emplace(std::move(key), size);
    return size;
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view name, float pixelsPerUnit) {
    Engine::Vector2 size = TextureFileSize(name);
    if (size.x <= 0 || size.y <= 0)
        size = {16, 16}; // the placeholder's size
    return Create(std::string(name), Engine::Rect(0, 0, size.x, size.y), {0.5f, 0.5f}, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::string texture, Engine::Rect rect, Engine::Vector2 pivot,
                                       float pixelsPerUnit, SpriteBorder border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    // Size divides by this value, so zero or less becomes 100.
    sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    sprite->border = border;
    return sprite;
}

} // namespace Platform::Render
