/*
 * Makes sure the object has a UI rect and converts it to screen space.
 */
#include "platform/UI/RectMask.h"

#include "platform/Engine/SceneObject.h"
#include "platform/UI/Canvas.h"

namespace Platform::UI {

void RectMask::Awake() {
    Object().EnsureUIRect();
}

Engine::Rect RectMask::ScreenRect() const {
    return ScreenRectOf(Object().EnsureUIRect());
}

} // namespace Platform::UI
