#pragma once
// Sizes the drawn solution: its sticks as long as the board's, unless that would not fit the
// overlay's panel, in which case the whole solution fits the panel. The solution overlay centres
// it; this component only scales the object it sits on, the parent of the solution root.
#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"

namespace Marrowfen::Stickwright::Scenes {

class BoardFit;

class SolutionFit : public Platform::Engine::Component {
public:
    // The room for the sticks on the panel, in world units, centred on the overlay's origin.
    Platform::Engine::Vector2 room{860, 860};

    // Set with the scene.
    Platform::Engine::Ref<Platform::Engine::SceneObject> solutionRoot;
    Platform::Engine::Ref<BoardFit> board;

    void LateUpdate() override;
    void Fit();
};

} // namespace Marrowfen::Stickwright::Scenes
