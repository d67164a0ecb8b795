/*
 * Sets its object's height once, on waking; later changes of the safe area are not followed.
 */
#include "foundation/appkit/Runtime/CoreUtilityToolkit/TopNotchAnchor.h"

#include "platform/Engine/Screen.h"
#include "platform/Engine/Transform.h"

namespace App {

using Platform::Engine::Screen;

float TopNotchAnchor::NotchPixels() {
    // The area is measured from the bottom, so y + height is its top edge.
    auto area = Screen::SafeArea();
    return (static_cast<float>(Screen::Height()) - (area.y + area.height)) *
           (static_cast<float>(Screen::Width()) / 1080.0f);
}

void TopNotchAnchor::Awake() {
    auto& transform = GetTransform();
    auto position = transform.LocalPosition();
    // Replaces the y set in the scene; x and z stay.
    position.y = -NotchPixels();
    transform.SetLocalPosition(position);
}

} // namespace App
