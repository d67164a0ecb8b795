/*
 * Overwrites the local x position once on waking, whatever it was before, and keeps y and z.
 */
#include "foundation/appkit/Runtime/CoreUtilityToolkit/LeftNotchAnchor.h"

#include "platform/Engine/Screen.h"
#include "platform/Engine/Transform.h"

namespace App {

using Platform::Engine::Screen;

float LeftNotchAnchor::NotchPixels() const {
    // With refWidth 1200, a 60 pixel inset on a 2400 pixel wide screen gives 30.
    return Screen::SafeArea().x * (refWidth / static_cast<float>(Screen::Width()));
}

void LeftNotchAnchor::Awake() {
    auto& transform = GetTransform();
    auto position = transform.LocalPosition();
    position.x = NotchPixels();
    transform.SetLocalPosition(position);
}

} // namespace App
