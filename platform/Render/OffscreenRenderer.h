#pragma once
// Draws into a memory surface with SDL's software renderer: no display, no video driver.
// The frame can be read back pixel by pixel or written as a PNG.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/Render/SdlRenderer.h"

namespace Platform::Render {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    bool operator==(const Rgba&) const = default;
};

class OffscreenRenderer : public SdlRenderer {
public:
    // Null (with an error logged) when the surface or renderer cannot be made.
    static std::unique_ptr<OffscreenRenderer> Create(int width, int height);

    Rgba ReadPixel(int x, int y) const;                    // outside the surface: all zero
    bool SavePng(const std::filesystem::path& file) const; // false, with an error logged, on failure

    OffscreenRenderer(Key key, SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface)
        : SdlRenderer(key, renderer, window, surface) {}
};

} // namespace Platform::Render
