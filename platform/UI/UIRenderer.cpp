/*
 * Draws a canvas batch by walking its graphics with one shared draw context, while a stack of mask
 * clips keeps the renderer's clip in step with the walk. A frame settles all layouts before it
 * gathers the batches, so both drawing passes work from the same list. Whatever clip the renderer
 * had before a batch is back in force after it.
 */
#include "platform/UI/UIRenderer.h"

#include <vector>

#include "platform/Render/WorldRenderer.h"
#include "platform/UI/CanvasWalker.h"
#include "platform/UI/LayoutRebuilder.h"

namespace Platform::UI {

namespace {
Engine::Rect ScreenToTargetRect(const Render::IRenderer& renderer, const Engine::Rect& screen) {
    // Flips y, since screen rects count up from the bottom and target rects down from the top. On
    // a target 320 high, a rect at y 100 with height 50 ends at 150 and lands at y 170.
    return {screen.x, static_cast<float>(renderer.Height()) - screen.yMax(), screen.width, screen.height};
}
} // namespace

void UIRenderer::DrawBatch(Render::IRenderer& renderer, Canvas& batch) {
    UIDrawContext context{renderer, batch, 1, batch.ScaleFactor()};
    auto outerClip = renderer.Clip();
    std::vector<std::optional<Engine::Rect>> clips{outerClip};
    auto apply = [&](const std::optional<Engine::Rect>& screenClip) {
        if (!screenClip) {
            renderer.SetClip(outerClip);
            return;
        }
        Engine::Rect target = ScreenToTargetRect(renderer, *screenClip);
        if (outerClip) {
            float x0 = std::max(target.xMin(), outerClip->xMin());
            float y0 = std::max(target.yMin(), outerClip->yMin());
            float x1 = std::min(target.xMax(), outerClip->xMax());
            float y1 = std::min(target.yMax(), outerClip->yMax());
            // Rects that do not meet would give an end before the start. Spans 0 to 10 and 20 to
            // 30 give x0 20 and x1 10, which the max turns into the empty span 20 to 20.
            target = Engine::Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
        }
        renderer.SetClip(target);
    };
    std::vector<std::optional<Engine::Rect>> stack;
    CanvasWalker::Visitor visitor;
    visitor.graphic = [&](Graphic& g, const WalkState& state) {
        if (state.alpha <= 0)
            return;
        context.alpha = state.alpha;
        g.Draw(context);
    };
    visitor.enterMask = [&](const WalkState& state) {
        stack.push_back(state.clip);
        apply(state.clip);
    };
    visitor.leaveMask = [&](const WalkState&) {
        stack.pop_back();
        // Leaving a mask returns to the clip of the mask around it; after the outermost one,
        // nullopt makes apply restore outerClip.
        apply(stack.empty() ? std::nullopt : stack.back());
    };
    CanvasWalker::Walk(batch, visitor);
    renderer.SetClip(outerClip);
}

void UIRenderer::RenderFrame(Render::IRenderer& renderer, Engine::Color clear) {
    renderer.BeginFrame(clear);
    LayoutRebuilder::RebuildAll();
    auto batches = CanvasWalker::Batches();
    for (Render::Camera* camera : Render::Camera::AllCameras()) {
        Render::WorldRenderer::DrawCamera(renderer, *camera);
        for (Canvas* batch : batches)
            if (batch->EffectiveRenderMode() != Canvas::RenderMode::ScreenSpaceOverlay &&
                batch->EventCamera() == camera)
                DrawBatch(renderer, *batch);
    }
    for (Canvas* batch : batches)
        if (batch->EffectiveRenderMode() == Canvas::RenderMode::ScreenSpaceOverlay)
            DrawBatch(renderer, *batch);
    renderer.EndFrame();
}

} // namespace Platform::UI
