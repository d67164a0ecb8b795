#pragma once
// Sizes a background sprite to cover the whole view of an orthographic camera, keeping the
// sprite's shape, and again whenever the screen or the camera's view changes.
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Render/Camera.h"
#include "platform/Render/SpriteRenderer.h"

namespace Marrowfen::Stickwright::Features::Board {

class FillScreen : public Platform::Engine::Component {
public:
    void OnEnable() override;
    void LateUpdate() override;

    // Fits now; without force only when something changed since the last fit.
    void Fit(bool force);

    // Set in the scene; the object's own sprite and the main camera when not set.
    Platform::Engine::Ref<Platform::Render::SpriteRenderer> spriteRenderer;
    Platform::Engine::Ref<Platform::Render::Camera> targetCamera;

private:
    int lastScreenWidth_ = -1;
    int lastScreenHeight_ = -1;
    float lastOrthographicSize_ = -1;
    float lastAspect_ = -1;
};

} // namespace Marrowfen::Stickwright::Features::Board
