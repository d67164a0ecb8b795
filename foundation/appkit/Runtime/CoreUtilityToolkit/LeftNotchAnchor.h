#pragma once
// Moves its object right by the safe area's left inset, scaled to a reference width, once it wakes.
#include "platform/Engine/Component.h"

namespace App {

class LeftNotchAnchor : public Platform::Engine::Component {
public:
    float refWidth = 1200;

    void Awake() override;
    float NotchPixels() const;
};

} // namespace App
