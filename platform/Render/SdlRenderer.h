#pragma once
// The IRenderer on SDL2's renderer, shared by the window and the offscreen back ends. It owns
// the renderer, its textures (sprites by name, text lines) and the target it draws on.
//
// Drawing is queued: geometry calls that follow one another with the same texture and blending
// are joined into one call to SDL, in their order. A fill, a clip change, the end of the frame or
// reading the target sends what is queued first. The frame's clear waits for the first drawing:
// an opaque fill of the whole target takes its place, and an opaque quad over the whole target,
// as a full-screen background, makes it needless. Opaque work is drawn without
// blending: fills of an opaque colour, and textures without a translucent pixel under opaque
// vertex colours.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Render/IRenderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Surface;

namespace Platform::Render {

class SdlRenderer : public IRenderer {
public:
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    int Width() const override;
    int Height() const override;
    void BeginFrame(Color clear) override;
    void EndFrame() override;
    void FillRect(const Rect& pixels, Color color) override;
    void DrawGeometry(TextureId texture, std::span<const Vertex> vertices,
                      std::span<const int> indices) override;
    void SetClip(std::optional<Rect> pixels) override;
    std::optional<Rect> Clip() const override { return clip_; }
    TextureId LoadTexture(std::string_view name) override;
    Vector2 TextureSize(TextureId texture) const override;
    TextureId TextTexture(std::string_view utf8, TextStyle style) override;

    // Where LoadTexture looks for "<name>.png" (game/Resources/Sprites unless set).
    static void SetSpritesDirectory(std::filesystem::path directory);
    static std::filesystem::path SpritesDirectory();

    std::size_t TextCacheSize() const { return texts_.size(); }
    // Whether a texture has no translucent pixel (false for none and for text).
    bool IsOpaque(TextureId texture) const;
    // Calls made to SDL's geometry drawing since the renderer was made (for tests of batching).
    std::uint64_t GeometryCalls() const { return geometryCalls_; }

protected:
    // Only the back ends' factories can name it, so only they construct.
    struct Key {
        explicit Key() = default;
    };
    // Takes ownership of the renderer and of the window or surface it draws on.
    SdlRenderer(Key, SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface);
    SDL_Renderer* Native() const { return renderer_; }
    SDL_Window* Window() const { return window_; }
    SDL_Surface* Surface() const { return surface_; }
    // Sends the queued clear and geometry to SDL.
    void Flush() const;
    // Sends the queued geometry, and the clear before it unless the geometry hides it.
    void FlushGeometry() const;

private:
    struct TextureEntry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool opaque = false;
    };
    struct TextEntry {
        TextureId id = NoTexture;
        std::uint64_t lastUsed = 0;
    };
    TextureId AddTexture(SDL_Texture* texture, int width, int height, bool opaque);
    void ApplyClear() const;
    // Whether drawing the rectangle sets every pixel of the target, clip considered.
    bool CoversTarget(const Rect& pixels) const;
    // A texture of the pixels (opaque ones in a memory target's own format); NoTexture on failure.
    TextureId MakeTexture(SDL_Surface* pixels, bool text);
    void FreeTexture(TextureId id);
    TextureId Placeholder();
    SDL_Texture* Lookup(TextureId id) const;

    SDL_Renderer* renderer_;
    SDL_Window* window_;
    SDL_Surface* surface_;
    std::vector<TextureEntry> textures_;
    std::vector<TextureId> freeIds_;
    std::unordered_map<std::string, TextureId> byName_;
    std::unordered_map<std::string, TextEntry> texts_;
    TextureId placeholder_ = NoTexture;
    std::optional<Rect> clip_;
    std::uint64_t frame_ = 0;

    // The queued geometry: one texture, one blend mode.
    struct Batch;
    std::unique_ptr<Batch> batch_;
    mutable std::uint64_t geometryCalls_ = 0;
};

} // namespace Platform::Render
