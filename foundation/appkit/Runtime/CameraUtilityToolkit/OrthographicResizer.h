#pragma once
// Sizes an orthographic camera to a fixed reference height.
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Render/Camera.h"

namespace Marrowfen::Gridhollow {

class OrthographicResizer : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Platform::Render::Camera> targetCamera;
    float referenceHeight = 1080;
    float pixelsPerUnit = 100;

    void Update() override;
};

} // namespace Marrowfen::Gridhollow
