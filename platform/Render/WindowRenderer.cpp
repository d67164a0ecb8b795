/*
 * Opens an SDL window with a renderer, once a probe has found a usable video driver. Create goes
 * through probe, window and renderer in that order, and a failure at any of them is logged and
 * gives null.
 */
#include "platform/Render/WindowRenderer.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/Core/Log.h"

namespace Platform::Render {

bool WindowRenderer::DisplayAvailable() {
    // When video is already running, the driver is not examined and no further reference is taken
    // on the subsystem.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    bool real =
        driver != nullptr && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
    // A driver without a display is shut down again; after a successful probe video stays
    // initialised, which SDL_CreateWindow relies on.
    if (!real)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

std::unique_ptr<WindowRenderer> WindowRenderer::Create(int width, int height, const std::string& title) {
    if (!DisplayAvailable()) {
        Log::Error(std::string("[Render] no display: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (window == nullptr) {
        Log::Error(std::string("[Render] cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        Log::Error(std::string("[Render] cannot make a renderer: ") + SDL_GetError());
        // No object owns the window yet, so it has to be destroyed by hand here.
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::make_unique<WindowRenderer>(Key{}, renderer, window, nullptr);
}

std::uint32_t WindowRenderer::WindowId() const {
    return SDL_GetWindowID(Window());
}

} // namespace Platform::Render
