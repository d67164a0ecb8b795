#pragma once
// Moves its object down by the safe area's top inset, in 1080-wide units, once it wakes.
#include "platform/Engine/Component.h"

namespace App {

class TopNotchAnchor : public Platform::Engine::Component {
public:
    void Awake() override;
    static float NotchPixels();
};

} // namespace App
