/*
 * Supplies what concrete graphics share: a guaranteed UI rect, the default hit test, the final
 * colour, and the projection of local corners to target pixels through the UIDrawContext.
 */
#include "platform/UI/Graphic.h"

#include "platform/Engine/SceneObject.h"
#include "platform/Render/WorldRenderer.h"
#include "platform/UI/Canvas.h"

namespace Platform::UI {

// Two steps: the canvas projects to screen pixels with a bottom-left origin, then the renderer's
// mapping gives top-left target pixels.
Engine::Vector2 UIDrawContext::ToTarget(Engine::Vector3 world) const {
    return Render::WorldRenderer::ScreenToTarget(renderer, canvas.WorldToScreen(world));
}

void Graphic::Awake() {
    Object().EnsureUIRect();
}

Engine::UIRect& Graphic::RectTransform() const {
    return Object().EnsureUIRect();
}

bool Graphic::IsRaycastLocationValid(Engine::Vector2 local) const {
    Engine::Rect r = RectTransform().GetRect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Engine::Color Graphic::DrawColor(const UIDrawContext& context) const {
    // Alphas multiply: 0.8 in color, 0.5 in the tint and 0.5 from the groups draw at 0.2.
    Engine::Color c = color * stateTint_;
    c.a *= context.alpha;
    return c;
}

void Graphic::LocalRectToTarget(const UIDrawContext& context, const Engine::Rect& local,
                                Engine::Vector2 (&out)[4]) const {
    // Each corner is projected separately, so a rotated graphic stays a rotated quad.
    auto m = GetTransform().LocalToWorldMatrix();
    out[0] = context.ToTarget(m.MultiplyPoint({local.xMin(), local.yMax(), 0}));
    out[1] = context.ToTarget(m.MultiplyPoint({local.xMax(), local.yMax(), 0}));
    out[2] = context.ToTarget(m.MultiplyPoint({local.xMax(), local.yMin(), 0}));
    out[3] = context.ToTarget(m.MultiplyPoint({local.xMin(), local.yMin(), 0}));
}

} // namespace Platform::UI
