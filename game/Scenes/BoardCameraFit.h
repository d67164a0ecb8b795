#pragma once
// Keeps the whole 1080 x 1920 reference area in the camera's view, whatever the window's shape:
// one world unit stays one reference pixel, and a narrower window shows more above and below.
#include "platform/Engine/Component.h"

namespace Marrowfen::Stickwright::Scenes {

class BoardCameraFit : public Platform::Engine::Component {
public:
    static constexpr float ReferenceWidth = 1080;
    static constexpr float ReferenceHeight = 1920;

    void Awake() override { Fit(); }
    void Update() override { Fit(); }
    void Fit();
};

} // namespace Marrowfen::Stickwright::Scenes
