/*
 * Builds a memory surface with a software renderer on it, and reads drawn pixels back. Create
 * makes both or neither; drawing then runs through the base class, which queues it. Both readers
 * therefore flush twice before they touch the surface: first the base class's queue, then SDL's
 * own.
 */
#include "platform/Render/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/Core/Log.h"

namespace Platform::Render {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("[Render] offscreen size must be positive");
        return nullptr;
    }
    // Opaque RGBA bytes: SDL's generated blitters cover this format, so scaled and tinted copies
    // avoid its slow general blitter; and its colour masks are those of decoded sprites.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XBGR8888);
    if (surface == nullptr) {
        Log::Error(std::string("[Render] cannot make an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        Log::Error(std::string("[Render] cannot make a software renderer: ") + SDL_GetError());
        // The SDL renderer draws on the surface but does not own it, so this failure path must
        // free it.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // There is no window; the new object now owns the renderer and the surface.
    return std::make_unique<OffscreenRenderer>(Key{}, renderer, nullptr, surface);
}

Rgba OffscreenRenderer::ReadPixel(int x, int y) const {
    SDL_Surface* s = Surface();
    if (x < 0 || y < 0 || x >= s->w || y >= s->h)
        return {};
    Flush();
    SDL_RenderFlush(Native());
    // Rows lie pitch bytes apart, which may be more than the width times 4; a pixel takes 4 bytes
    // in the format Create chose.
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    Uint32 px = *reinterpret_cast<const Uint32*>(p);
    Rgba out;
    SDL_GetRGBA(px, s->format, &out.r, &out.g, &out.b, &out.a);
    return out;
}

bool OffscreenRenderer::SavePng(const std::filesystem::path& file) const {
    Flush();
    SDL_RenderFlush(Native());
    if (IMG_SavePNG(Surface(), file.string().c_str()) != 0) {
        Log::Error("[Render] cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace Platform::Render
