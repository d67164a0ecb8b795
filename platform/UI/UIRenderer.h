#pragma once
// Draws canvases, and the whole frame: each camera's world with the camera and world canvases
// it sees, then the overlay canvases in sorting order.
#include "platform/Render/IRenderer.h"
#include "platform/UI/Canvas.h"

namespace Platform::UI {

class UIRenderer {
public:
    static void DrawBatch(Render::IRenderer& renderer, Canvas& batch);
    // Lays out every canvas, then draws the frame from BeginFrame to EndFrame.
    static void RenderFrame(Render::IRenderer& renderer, Engine::Color clear = Engine::Color::Black());
};

} // namespace Platform::UI
