/*
 * Turns an anchor point and a pixel offset into a screen point, then projects that point back into
 * the world at the object's own distance from the camera. The setters, Start and LateUpdate all
 * end in UpdateTransform, and the setters skip it when the value has not changed.
 */
#include "foundation/appkit/Runtime/CoreUtilityToolkit/SimpleUICameraAnchor.h"

#include <cmath>

#include "platform/Engine/Application.h"
#include "platform/Engine/Transform.h"

namespace App::CoreUtilityToolkit {

using Platform::Engine::Ref;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Render::Camera;

namespace {
constexpr float kTolerance = 0.00001f;
}

void SimpleUICameraAnchor::Start() {
    UpdateTransform();
}

void SimpleUICameraAnchor::LateUpdate() {
    UpdateTransform();
}

void SimpleUICameraAnchor::Reset() {
    if (Platform::Engine::Application::IsPlaying())
        _anchorCamera = Ref<Camera>(Camera::Main());
}

void SimpleUICameraAnchor::SetAnchorPoint(SimpleUIMask::Anchor anchor) {
    if (anchor == _anchorPoint)
        return;
    _anchorPoint = anchor;
    UpdateTransform();
}

void SimpleUICameraAnchor::SetAnchorOffsetPixels(Vector2 offset) {
    if ((offset - _offsetPixels).Magnitude() < kTolerance)
        return;
    _offsetPixels = offset;
    UpdateTransform();
}

void SimpleUICameraAnchor::SetAnchorCamera(Ref<Camera> camera) {
    if (camera == _anchorCamera)
        return;
    _anchorCamera = camera;
    UpdateTransform();
}

void SimpleUICameraAnchor::UpdateTransform() {
    Camera* camera = _anchorCamera.Get();
    // A camera that is missing is replaced by the main one here, but only while playing; with none
    // at all the object stays where it is.
    if (camera == nullptr && Platform::Engine::Application::IsPlaying()) {
        camera = Camera::Main();
        _anchorCamera = Ref<Camera>(camera);
    }
    if (camera == nullptr)
        return;
    auto pixels = camera->PixelRect();
    Vector2 f = SimpleUIMask::Fractions(_anchorPoint);
    // For UpperLeft the fractions are (0, 1), so an 800 by 600 view at the origin with offset (10,
    // -10) gives (10, 590).
    Vector2 screen{pixels.x + pixels.width * f.x + _offsetPixels.x,
                   pixels.y + pixels.height * f.y + _offsetPixels.y};
    auto& transform = GetTransform();
    auto& cameraTransform = camera->GetTransform();
    Vector3 position = transform.Position();
    float depth = Vector3::Dot(position - cameraTransform.Position(),
                               cameraTransform.TransformDirection(Vector3::Forward()));
    // An object behind or too near the camera is projected from just past the near distance, at
    // 0.31.
    if (depth < NearClipDistance)
        depth = NearClipDistance + 0.01f;
    Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
    // The object keeps its own z; only x and y follow the view.
    world.z = position.z;
    if ((world - position).Magnitude() < kTolerance)
        return;
    transform.SetPosition(world);
}

} // namespace App::CoreUtilityToolkit
