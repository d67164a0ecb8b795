/*
 * Reapplies a fixed view height to the target camera on every update.
 */
#include "foundation/appkit/Runtime/CameraUtilityToolkit/OrthographicResizer.h"

namespace Marrowfen::Gridhollow {

void OrthographicResizer::Update() {
    // The orthographic size is half the view height: 1080 / 100 * 0.5 = 5.4.
    if (auto* camera = targetCamera.Get())
        camera->orthographicSize = referenceHeight / pixelsPerUnit * 0.5f;
}

} // namespace Marrowfen::Gridhollow
