/*
 * Recomputes the camera's half height from the current screen shape on every update.
 */
#include "foundation/appkit/Runtime/CameraUtilityToolkit/OrthographicWidthResizer.h"

#include <algorithm>

#include "platform/Engine/Screen.h"

namespace CameraUtilityToolkit {

void OrthographicWidthResizer::Update() {
    auto* camera = targetCamera.Get();
    if (camera == nullptr)
        return;
    float aspect = static_cast<float>(Platform::Engine::Screen::Width()) /
                   static_cast<float>(Platform::Engine::Screen::Height());
    // The larger half height wins. With the defaults, aspect 0.5 gives max(1080, 960) = 1080, and
    // aspect 1 gives max(540, 960) = 960.
    camera->orthographicSize =
        std::max(referenceWidth / pixelsPerUnit / (aspect * 2), minHeight / pixelsPerUnit * 0.5f);
}

} // namespace CameraUtilityToolkit
