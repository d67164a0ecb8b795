#pragma once
// Camera: an orthographic view of the world onto a part of the screen. Screen points are pixels
// with the origin at the bottom-left; their z is the distance in front of the camera. A camera
// also casts the pointer against the world's pointer targets (BoxCollider2D).
#include <vector>

#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"
#include "platform/Input/IRaycaster.h"

namespace Platform::Render {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

class Camera : public Engine::Component, public Input::IRaycaster {
public:
    float orthographicSize = 5; // half the view's height in world units
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    bool clearBackground = true;
    Rect rect{0, 0, 1, 1}; // viewport, normalized to the screen
    float depth = 0;       // cameras draw in increasing depth
    bool isMain = true;    // stands for the "main camera" tag
    bool raycastWorld = true;

    // The enabled main camera of lowest depth, else any enabled camera, else null.
    static Camera* Main();
    // Enabled cameras in drawing order.
    static std::vector<Camera*> AllCameras();

    void OnEnable() override;
    void OnDisable() override;

    Rect PixelRect() const;
    float Aspect() const;
    float PixelWidth() const { return PixelRect().width; }
    float PixelHeight() const { return PixelRect().height; }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // World units per screen pixel.
    float UnitsPerPixel() const;

    void Raycast(const Input::PointerEventData& event, std::vector<Input::RaycastResult>& results) override;
};

} // namespace Platform::Render
