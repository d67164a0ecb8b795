/*
 * Relates screen pixels to other coordinates: one function carries the pointer into the world at
 * the depth of a given object, the other describes the screen as a rectangle.
 */
#include "foundation/appkit/Runtime/CoreUtilityToolkit/GeometryUtils.h"

#include "platform/Core/Log.h"
#include "platform/Engine/Input.h"
#include "platform/Engine/Screen.h"
#include "platform/Render/Camera.h"

namespace Marrowfen::UI::Element {

using Platform::Engine::Vector3;

Vector3 GeometryUtils::GetWorldPosition(const Platform::Engine::Transform& root) {
    auto* camera = Platform::Render::Camera::Main();
    if (camera == nullptr) {
        Platform::Log::Error("GeometryUtils: no camera to convert the pointer position");
        return {};
    }
    auto& cameraTransform = camera->GetTransform();
    // Depth is measured along the viewing direction, not as the straight distance to root, so an
    // object off to the side still gives the depth of its plane.
    float depth = Vector3::Dot(root.Position() - cameraTransform.Position(),
                               cameraTransform.TransformDirection(Vector3::Forward()));
    auto pointer = Platform::Engine::Input::PointerPosition();
    return camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

Platform::Engine::Rect GeometryUtils::ScreenRect() {
    float width = static_cast<float>(Platform::Engine::Screen::Width());
    float height = static_cast<float>(Platform::Engine::Screen::Height());
    // A 1920 by 1080 screen gives x -960, y -540, width 1920, height 1080.
    return {-width / 2, -height / 2, width, height};
}

} // namespace Marrowfen::UI::Element
