#pragma once
// Draws into a resizable desktop window through SDL's accelerated renderer (software when none).
#include <memory>
#include <string>

#include "platform/Render/SdlRenderer.h"

namespace Platform::Render {

class WindowRenderer : public SdlRenderer {
public:
    // Null, with the reason logged, when there is no display or the window cannot open.
    static std::unique_ptr<WindowRenderer> Create(int width, int height, const std::string& title);
    // True when a video driver with a display can be initialised.
    static bool DisplayAvailable();

    // The window's id in SDL's events.
    std::uint32_t WindowId() const;

    WindowRenderer(Key key, SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface)
        : SdlRenderer(key, renderer, window, surface) {}
};

} // namespace Platform::Render
