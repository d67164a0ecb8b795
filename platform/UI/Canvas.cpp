/*
 * Maps between world space, canvas units and screen pixels for a tree of canvases. Mode, camera,
 * scale and area are read from the root canvas, so nested canvases give the same answers as their
 * root; only sorting can stop lower down, at a canvas that overrides it. UpdateRootRect applies
 * the scale and area to the root's rect, and the two projection methods rely on that rect's centre
 * matching the centre of the screen area.
 */
#include "platform/UI/Canvas.h"

#include <algorithm>

#include "platform/Engine/Screen.h"
#include "platform/Engine/UIRect.h"
#include "platform/Input/EventSystem.h"
#include "platform/UI/CanvasScaler.h"
#include "platform/UI/GraphicRaycaster.h"
#include "platform/UI/LayoutRebuilder.h"

namespace Platform::UI {

namespace {
// The search starts at the parent object, since Canvas::Of on the canvas's own object could return
// the canvas itself.
Canvas* ParentCanvas(const Canvas& canvas) {
    Engine::SceneObject* parent = canvas.Object().Parent();
    return parent ? Canvas::Of(*parent) : nullptr;
}
} // namespace

void Canvas::Awake() {
    Object().EnsureUIRect();
    // Hit tests see this frame's layout, not last frame's.
    Input::EventSystem::SetBeforeRaycastHook(&LayoutRebuilder::RebuildAll);
    // A root canvas takes pointer hits without further set-up, as a developer would expect.
    if (IsRootCanvas() && GetComponent<GraphicRaycaster>() == nullptr)
        Object().AddComponent<GraphicRaycaster>();
}

// A disabled canvas is passed over, so its children belong to the next enabled one above.
Canvas* Canvas::Of(const Engine::SceneObject& object) {
    for (const Engine::SceneObject* o = &object; o != nullptr; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>(); c != nullptr && c->Enabled())
            return c;
    return nullptr;
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

Canvas& Canvas::RootCanvas() {
    Canvas* c = this;
    while (Canvas* p = ParentCanvas(*c))
        c = p;
    return *c;
}

const Canvas& Canvas::RootCanvas() const {
    return const_cast<Canvas*>(this)->RootCanvas();
}

const Canvas& Canvas::SortingCanvas() const {
    // Climbs until a canvas overrides sorting or has no parent canvas; the root's order applies
    // when none overrides.
    const Canvas* c = this;
    while (!c->overrideSorting) {
        const Canvas* p = ParentCanvas(*c);
        if (p == nullptr)
            break;
        c = p;
    }
    return *c;
}

Render::Camera* Canvas::EventCamera() const {
    const Canvas& root = RootCanvas();
    if (root.renderMode == RenderMode::ScreenSpaceOverlay)
        return nullptr;
    // Without an assigned camera the main one is used, which can also be null, so callers test the
    // result.
    if (Render::Camera* c = root.worldCamera.Get())
        return c;
    return Render::Camera::Main();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    if (root.renderMode == RenderMode::WorldSpace) {
        Render::Camera* cam = EventCamera();
        float upp = cam ? cam->UnitsPerPixel() : 0;
        // World units per canvas unit divided by world units per pixel: a canvas scaled to 0.01
        // seen at 0.005 units per pixel gives 2 pixels per unit. The absolute value keeps a
        // mirrored canvas's scale positive, and without a usable camera the result is 1.
        float worldScale = std::fabs(root.GetTransform().LossyScale().x);
        return upp > 0 ? worldScale / upp : 1;
    }
    // A camera canvas is fitted to its camera's pixel rect; without a camera it falls back to the
    // whole screen, as ScreenArea does.
    Rect screen = root.renderMode == RenderMode::ScreenSpaceCamera && EventCamera()
                      ? EventCamera()->PixelRect()
                      : Rect(0, 0, static_cast<float>(Engine::Screen::Width()),
                             static_cast<float>(Engine::Screen::Height()));
    if (auto* scaler = root.GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
        return scaler->Fit(screen).scale;
    return 1;
}

Rect Canvas::ScreenArea() const {
    const Canvas& root = RootCanvas();
    Rect screen(0, 0, static_cast<float>(Engine::Screen::Width()),
                static_cast<float>(Engine::Screen::Height()));
    if (root.renderMode == RenderMode::WorldSpace)
        return screen;
    if (root.renderMode == RenderMode::ScreenSpaceCamera)
        if (Render::Camera* cam = EventCamera())
            screen = cam->PixelRect();
    if (auto* scaler = root.GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
        return scaler->Fit(screen).area;
    return screen;
}

void Canvas::UpdateRootRect() {
    // A nested canvas keeps the rect its layout gives it, and a world canvas keeps its own size.
    if (!IsRootCanvas() || renderMode == RenderMode::WorldSpace)
        return;
    Engine::UIRect* rect = Object().GetUIRect();
    if (rect == nullptr)
        return;
    float scale = ScaleFactor();
    Rect area = ScreenArea();
    // Pixels become canvas units here. With a 1080 x 1920 reference fitted to a 540 x 1200 window,
    // the scale is 0.5 and the area 540 x 960, so the root is 1080 x 1920 units.
    rect->SetRootSize({area.width / scale, area.height / scale});
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    const Canvas& root = RootCanvas();
    if (root.renderMode == RenderMode::WorldSpace) {
        Render::Camera* cam = EventCamera();
        return cam ? cam->WorldToScreenPoint(world).XY() : world.XY();
    }
    const Engine::Transform& t = root.GetTransform();
    // Going through the root's local space makes the result independent of where the root sits in
    // the world. At scale 0.5, a point 100 units right of the rect's centre lands 50 pixels right
    // of the area's centre.
    Vector3 local = t.InverseTransformPoint(world);
    Vector2 center;
    if (auto* rect = root.Object().GetUIRect())
        center = rect->GetRect().Center();
    Rect area = ScreenArea();
    return area.Center() + (local.XY() - center) * ScaleFactor();
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    const Canvas& root = RootCanvas();
    if (root.renderMode == RenderMode::WorldSpace) {
        Render::Camera* cam = EventCamera();
        if (cam == nullptr)
            return {screen.x, screen.y, 0};
        Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
        // The camera supplies x and y; z is taken from the root so that the point lies at the
        // canvas's depth.
        return {w.x, w.y, root.GetTransform().Position().z};
    }
    Vector2 center;
    if (auto* rect = root.Object().GetUIRect())
        center = rect->GetRect().Center();
    Rect area = ScreenArea();
    float scale = ScaleFactor();
    // The inverse of WorldToScreen: pixels from the area's centre, divided by the scale, become
    // units from the rect's centre.
    Vector2 local = center + (screen - area.Center()) / (scale > 0 ? scale : 1);
    return root.GetTransform().TransformPoint({local.x, local.y, 0});
}

// False only when no enabled canvas is at or above the rect, and then local is left untouched.
bool ScreenPointToLocalPointInRectangle(const Engine::UIRect& rect, Vector2 screen, Vector2& local) {
    Canvas* canvas = Canvas::Of(rect.Object());
    if (canvas == nullptr)
        return false;
    Vector3 world = canvas->ScreenToWorld(screen);
    Vector3 p = rect.InverseTransformPoint(world);
    local = p.XY();
    return true;
}

Rect ScreenRectOf(const Engine::UIRect& rect) {
    Canvas* canvas = Canvas::Of(rect.Object());
    if (canvas == nullptr)
        return {};
    auto corners = rect.GetWorldCorners();
    // The limits start inverted so that the first corner replaces them. All four corners are
    // needed because a rotated rect's extremes can be at any of them.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (auto& c : corners) {
        Vector2 s = canvas->WorldToScreen(c);
        minX = std::min(minX, s.x);
        minY = std::min(minY, s.y);
        maxX = std::max(maxX, s.x);
        maxY = std::max(maxY, s.y);
    }
    return Rect::MinMax(minX, minY, maxX, maxY);
}

} // namespace Platform::UI
