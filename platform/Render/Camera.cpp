/*
 * Tracks the enabled cameras, converts points between world, viewport and screen space for an
 * orthographic view, and answers pointer raycasts against box colliders. Enabling and disabling
 * keep the camera list and the raycaster registry in step. Screen conversions go through the
 * viewport ones, where 0 to 1 spans the view, and Raycast uses them to find the world point under
 * the pointer.
 */
#include "platform/Render/Camera.h"

#include <algorithm>

#include "platform/Engine/Screen.h"
#include "platform/Engine/Transform.h"
#include "platform/Render/BoxCollider2D.h"
#include "platform/Render/SpriteRenderer.h"

namespace Platform::Render {

namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

void Camera::OnEnable() {
    Cameras().push_back(this);
    Input::RaycasterRegistry::Add(*this);
}

void Camera::OnDisable() {
    auto& list = Cameras();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    Input::RaycasterRegistry::Remove(*this);
}

std::vector<Camera*> Camera::AllCameras() {
    // This is a copy, so sorting leaves the shared list in enable order, and cameras of equal
    // depth keep that order.
    auto list = Cameras();
    std::stable_sort(list.begin(), list.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return list;
}

Camera* Camera::Main() {
    auto list = AllCameras();
    for (Camera* c : list)
        if (c->isMain)
            return c;
    // With no camera marked main, the one of lowest depth stands in; null means none is enabled.
    return list.empty() ? nullptr : list.front();
}

Rect Camera::PixelRect() const {
    float w = static_cast<float>(Engine::Screen::Width());
    float h = static_cast<float>(Engine::Screen::Height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::Aspect() const {
    Rect px = PixelRect();
    return px.height > 0 ? px.width / px.height : 1.0f;
}

float Camera::UnitsPerPixel() const {
    Rect px = PixelRect();
    // orthographicSize is half the visible height: 5 over 1000 pixels gives 0.01 units per pixel.
    return px.height > 0 ? 2 * orthographicSize / px.height : 0;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 local = GetTransform().InverseTransformPoint(world);
    float halfH = orthographicSize;
    float halfW = orthographicSize * Aspect();
    // With size 5 and aspect 2 the half extents are 10 and 5, so local (5, 0) maps to (0.75, 0.5).
    return {(local.x + halfW) / (2 * halfW), (local.y + halfH) / (2 * halfH), local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float halfH = orthographicSize;
    float halfW = orthographicSize * Aspect();
    Vector3 local{viewport.x * 2 * halfW - halfW, viewport.y * 2 * halfH - halfH, viewport.z};
    return GetTransform().TransformPoint(local);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    Rect px = PixelRect();
    return {px.x + v.x * px.width, px.y + v.y * px.height, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Rect px = PixelRect();
    if (px.width <= 0 || px.height <= 0)
        return GetTransform().Position();
    return ViewportToWorldPoint({(screen.x - px.x) / px.width, (screen.y - px.y) / px.height, screen.z});
}

void Camera::Raycast(const Input::PointerEventData& event, std::vector<Input::RaycastResult>& results) {
    if (!raycastWorld || !PixelRect().Contains(event.position))
        return;
    Vector3 world = ScreenToWorldPoint({event.position.x, event.position.y, 0});
    int index = 0;
    for (BoxCollider2D* collider : Engine::FindObjectsOfType<BoxCollider2D>()) {
        // Counted before the filter, so skipped colliders use up a number too.
        ++index;
        if (!collider->IsActiveAndEnabled() || !collider->OverlapPoint(world.XY()))
            continue;
        Input::RaycastResult hit;
        hit.object = &collider->Object();
        hit.module = this;
        hit.priority = 0;
        if (auto* sprite = collider->GetComponent<SpriteRenderer>())
            hit.sortingOrder = sprite->sortingOrder;
        hit.depth = index;
        Vector3 position = collider->GetTransform().Position();
        // A signed z difference, negative when the collider's z is below the camera's.
        hit.distance = position.z - GetTransform().Position().z;
        hit.worldPosition = {world.x, world.y, position.z};
        hit.screenPosition = event.position;
        results.push_back(hit);
    }
}

} // namespace Platform::Render
