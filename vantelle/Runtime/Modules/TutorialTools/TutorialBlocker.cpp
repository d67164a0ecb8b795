/*
 * Shows one target at a time and relays one pointer's press to it. OnPointerDown opens the press,
 * drags and releases must match its pointer id, and EndPress clears the state however it ends. The
 * target's rectangle is asked for again at each hit test and each LateUpdate, so the hole and the
 * hit area follow a target that moves.
 */
#include "vantelle/Runtime/Modules/TutorialTools/TutorialBlocker.h"

#include <cmath>

#include "platform/Engine/SceneObject.h"

namespace Marrowfen::Vantelle::TutorialTools {

using Platform::Engine::Rect;
using Platform::Engine::Vector2;
using Platform::Input::PointerEventData;

void TutorialBlocker::Awake() {
    if (!blockerCanvas)
        blockerCanvas = GetComponent<Platform::UI::Canvas>();
    if (blockerCanvas) {
        blockerCanvas->overrideSorting = true;
        blockerCanvas->sortingOrder = sortOrder;
    }
    if (!raycaster)
        raycaster = GetComponent<Platform::UI::GraphicRaycaster>();
    if (raycaster)
        raycaster->blockingObjects = Platform::UI::GraphicRaycaster::BlockingObjects::None;
    if (!highlight)
        highlight = GetComponentInChildren<TutorialHighlight>(true);
    Object().SetActive(false);
}

void TutorialBlocker::LateUpdate() {
    Rect rect;
    // A rectangle that is invalid this frame leaves the highlight where it was.
    if (currentTarget_ && highlight && TryGetValidScreenRect(*currentTarget_, rect))
        highlight->SetTargetRect(rect);
}

void TutorialBlocker::OnDisable() {
    CancelPress();
}

bool TutorialBlocker::Show(std::shared_ptr<ITutorialTarget> target) {
    Rect rect;
    if (!target || !TryGetValidScreenRect(*target, rect))
        return false;
    // Must come before the assignment, while currentTarget_ is still the target that received the
    // press; afterwards the cancel would go to the new one.
    CancelPress();
    currentTarget_ = std::move(target);
    Object().SetActive(true);
    if (highlight)
        highlight->Show(rect);
    return true;
}

void TutorialBlocker::Hide() {
    CancelPress();
    currentTarget_.reset();
    if (highlight)
        highlight->Hide();
    // Deactivation can lead to OnDisable, whose CancelPress then finds no press and no target
    // left.
    Object().SetActive(false);
}

bool TutorialBlocker::TryGetValidScreenRect(ITutorialTarget& target, Rect& rect) {
    if (!target.TryGetScreenRect(rect))
        return false;
    // The edges are tested as well as the size, since a positive width says nothing about a
    // position that is NaN or infinite.
    return rect.width > 0 && rect.height > 0 && std::isfinite(rect.xMin()) && std::isfinite(rect.yMin()) &&
           std::isfinite(rect.xMax()) && std::isfinite(rect.yMax());
}

bool TutorialBlocker::Contains(const Rect& rect, Vector2 point) {
    // Half-open: with x from 100 to 150, a point at 100 is inside and one at 150 is not, so
    // rectangles that touch never share a point.
    return rect.xMin() <= point.x && point.x < rect.xMax() && rect.yMin() <= point.y && point.y < rect.yMax();
}

bool TutorialBlocker::IsInsideTarget(Vector2 point) const {
    Rect rect;
    return currentTarget_ && TryGetValidScreenRect(*currentTarget_, rect) && Contains(rect, point);
}

void TutorialBlocker::OnPointerDown(PointerEventData& event) {
    // A second pointer is ignored while one is pressed; once that press ends, a new one may start.
    if (!allowTargetInteraction || !currentTarget_ || pointerPressed_ || !IsInsideTarget(event.position))
        return;
    pointerPressed_ = true;
    pressEligible_ = true;
    activePointerId_ = event.pointerId;
    // Kept for cancels that bring no event of their own, such as those from Hide or OnDisable.
    lastPointerEventData_ = event;
    currentTarget_->PointerDown(event);
}

void TutorialBlocker::OnDrag(PointerEventData& event) {
    if (!pointerPressed_ || !currentTarget_ || event.pointerId != activePointerId_)
        return;
    bool inside = pressEligible_ && IsInsideTarget(event.position);
    // Leaving is final for this press: later moves and the release report outside even when the
    // pointer is back over the target.
    if (!inside)
        pressEligible_ = false;
    lastPointerEventData_ = event;
    currentTarget_->PointerMove(event, inside);
}

void TutorialBlocker::OnPointerUp(PointerEventData& event) {
    if (!pointerPressed_ || !currentTarget_ || event.pointerId != activePointerId_)
        return;
    bool inside = pressEligible_ && IsInsideTarget(event.position);
    // Ended before the target is told, so a Show or Hide called from its click handler finds no
    // press to cancel.
    EndPress();
    currentTarget_->PointerUp(event, inside);
}

void TutorialBlocker::OnPointerCancel(PointerEventData&) {
    CancelPress();
}

void TutorialBlocker::CancelPress() {
    if (pointerPressed_ && currentTarget_) {
        // Copied because EndPress overwrites the stored event.
        PointerEventData last = lastPointerEventData_;
        EndPress();
        currentTarget_->PointerCancel(last);
        return;
    }
    EndPress();
}

void TutorialBlocker::EndPress() {
    pointerPressed_ = false;
    pressEligible_ = false;
    activePointerId_ = NoPointer;
    lastPointerEventData_ = {};
}

} // namespace Marrowfen::Vantelle::TutorialTools
