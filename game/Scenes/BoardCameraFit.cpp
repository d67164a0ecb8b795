/*
 * Sets the camera's half-height to the larger of 960 and 540 / aspect: 960 at 9:16, 1080 at an
 * aspect of 0.5.
 */
#include "game/Scenes/BoardCameraFit.h"

#include <algorithm>

#include "platform/Render/Camera.h"

namespace Marrowfen::Stickwright::Scenes {

void BoardCameraFit::Fit() {
    auto* camera = GetComponent<Platform::Render::Camera>();
    if (camera == nullptr)
        return;
    const float aspect = camera->Aspect();
    // Negated so that a NaN aspect also returns.
    if (!(aspect > 0))
        return;
    camera->orthographicSize = std::max(ReferenceHeight / 2, ReferenceWidth / 2 / aspect);
}

} // namespace Marrowfen::Stickwright::Scenes
