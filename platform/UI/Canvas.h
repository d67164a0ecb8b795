#pragma once
// Canvas: the root of a UI tree, or a nested canvas with its own sorting. A root canvas in a
// screen mode lays its rect over the screen (or over its camera's pixel rect) at the scale its
// CanvasScaler asks for; a world canvas is a rect placed in the world and seen by a camera.
// Canvas units map to screen pixels by ScaleFactor(); screen pixels have the origin bottom-left.
#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"
#include "platform/Engine/Ref.h"
#include "platform/Render/Camera.h"
#include "platform/Render/IRenderer.h"

namespace Platform::UI {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

class Canvas : public Engine::Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Engine::Ref<Render::Camera> worldCamera; // for camera and world modes; the main camera when missing
    int sortingOrder = 0;
    bool overrideSorting = false; // a nested canvas with its own sorting order
    float planeDistance = 100;    // a camera canvas's distance in front of its camera

    void Awake() override;

    bool IsRootCanvas() const;
    // The outermost canvas above (itself when root).
    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;
    // The canvas whose sorting applies: itself when root or overriding, else the parent's.
    const Canvas& SortingCanvas() const;
    int EffectiveSortingOrder() const { return SortingCanvas().sortingOrder; }
    RenderMode EffectiveRenderMode() const { return RootCanvas().renderMode; }

    // The camera that sees it: none for an overlay canvas.
    Render::Camera* EventCamera() const;

    // Screen pixels per canvas unit (from the root's scaler; 1 without one).
    float ScaleFactor() const;
    // The screen area the root canvas covers, in screen pixels (letterboxed by a fitting scaler).
    Rect ScreenArea() const;

    // Sizes a root screen canvas's rect to its area. The layout pass and the renderer call it.
    void UpdateRootRect();

    // Projection between the world and the screen for the elements of this canvas.
    Vector2 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector2 screen) const;

    // The canvas of an object: its own or the nearest above it, active ones only.
    static Canvas* Of(const Engine::SceneObject& object);
};

// Screen point to a UI rect's local point; false when the canvas cannot see the point.
bool ScreenPointToLocalPointInRectangle(const Engine::UIRect& rect, Vector2 screen, Vector2& local);
// A UI rect's world corners projected to the screen and boxed; an empty rect without a canvas.
Rect ScreenRectOf(const Engine::UIRect& rect);

} // namespace Platform::UI
