#pragma once
// Sizes a UI image to cover its parent's rectangle whole while keeping the image's own shape,
// centred: on a screen of another shape than the picture its edges are cropped, never stretched.
#include "platform/Engine/Component.h"

namespace Marrowfen::Stickwright::Scenes {

class CoverParent : public Platform::Engine::Component {
public:
    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();
};

} // namespace Marrowfen::Stickwright::Scenes
