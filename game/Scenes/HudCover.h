#pragma once
// Puts the board screen's buttons under an overlay drawn in the world: while the overlay is shown
// they are dimmed as if behind it and take no taps, so a tap on them reaches the overlay instead.
// It drives a group alpha component on its own object.
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"

namespace Marrowfen::Stickwright::Scenes {

class HudCover : public Platform::Engine::Component {
public:
    // What is left of the screen's buttons under the overlay's dim.
    float coveredAlpha = 0.33f;

    // Set with the scene: the overlay that covers the screen while it is active.
    Platform::Engine::Ref<Platform::Engine::SceneObject> cover;

    void LateUpdate() override;
    void Apply();

    bool Covered() const { return covered_; }

private:
    bool covered_ = false;
};

} // namespace Marrowfen::Stickwright::Scenes
