#pragma once
// One pointer's state as the event system hands it to handlers. Screen positions are pixels
// with the origin at the bottom-left, like Input's pointer position.
#include <limits>

#include "platform/Engine/Math.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"

namespace Platform::Input {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

class IRaycaster;

struct RaycastResult {
    Ref<SceneObject> object;
    IRaycaster* module = nullptr; // valid during the frame that raycast
    int priority = 0;             // of the raycaster: overlay UI above camera UI above the world
    int sortingOrder = 0;         // of the canvas or the sprite
    int depth = 0;                // draw order within it: higher is drawn later, on top
    float distance = 0;           // from the camera, for world hits
    Vector3 worldPosition;
    Vector2 screenPosition;
    bool IsValid() const { return !object.IsMissing(); }
};

// True when a is above b (it gets the pointer first).
bool IsAbove(const RaycastResult& a, const RaycastResult& b);

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct PointerEventData {
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    bool used = false;

    Ref<SceneObject> pointerEnter;    // the object under the pointer
    Ref<SceneObject> pointerPress;    // the object that took the press (or the click handler)
    Ref<SceneObject> rawPointerPress; // the object hit at press time
    Ref<SceneObject> pointerDrag;     // the drag handler of the press
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    void Use() { used = true; }
};

} // namespace Platform::Input
