#pragma once
// Sizes an orthographic camera so that a reference width always fits and the view is never
// shorter than minHeight.
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Render/Camera.h"

namespace CameraUtilityToolkit {

class OrthographicWidthResizer : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Platform::Render::Camera> targetCamera;
    float referenceWidth = 1080;
    float minHeight = 1920;
    float pixelsPerUnit = 1;

    void Update() override;
};

} // namespace CameraUtilityToolkit
