/*
 * Turns a forwarded press into pointer handler calls on one UI element. Two flags carry the press
 * from down to up or cancel: whether one is running, and whether it has stayed inside. Where two
 * events go out in a row, the reference is tested again between them, because the first handler
 * may destroy the element.
 */
#include "vantelle/Runtime/Modules/TutorialTools/RectTransformTutorialTarget.h"

#include "platform/Core/Errors.h"
#include "platform/Input/ExecuteEvents.h"
#include "platform/UI/Canvas.h"

namespace Marrowfen::Vantelle::TutorialTools {

using Platform::Input::ExecuteEvents;
using Platform::Input::IPointerClickHandler;
using Platform::Input::IPointerDownHandler;
using Platform::Input::IPointerEnterHandler;
using Platform::Input::IPointerExitHandler;
using Platform::Input::IPointerUpHandler;

RectTransformTutorialTarget::RectTransformTutorialTarget(
    Platform::Engine::Ref<Platform::Engine::UIRect> target)
    : target_(target) {
    if (!target_)
        throw Platform::ArgumentNullError("target");
}

bool RectTransformTutorialTarget::TryGetScreenRect(Platform::Engine::Rect& screenRect) {
    // Cleared first, so a missing or inactive element leaves the caller a zero rectangle and not
    // an old one.
    screenRect = {};
    if (!target_ || !target_->Object().ActiveInHierarchy())
        return false;
    // Projected through the camera of the element's canvas (none for an overlay canvas).
    screenRect = Platform::UI::ScreenRectOf(*target_);
    return screenRect.width > 0 && screenRect.height > 0;
}

void RectTransformTutorialTarget::PointerDown(Platform::Input::PointerEventData& eventData) {
    if (!target_)
        return;
    // Set before the events go out, so a move or release raised from inside a handler finds the
    // press running.
    isPointerActive_ = true;
    isPointerInside_ = true;
    Platform::Engine::SceneObject* object = &target_->Object();
    ExecuteEvents::Execute<IPointerEnterHandler>(object, eventData, ExecuteEvents::pointerEnterHandler);
    if (target_)
        ExecuteEvents::Execute<IPointerDownHandler>(object, eventData, ExecuteEvents::pointerDownHandler);
}

void RectTransformTutorialTarget::PointerMove(Platform::Input::PointerEventData& eventData, bool isInside) {
    if (!isPointerActive_ || !target_)
        return;
    // Exit goes out once per press from here: nothing sets the inside flag again before the next
    // down, so coming back sends no enter.
    if (isPointerInside_ && !isInside) {
        isPointerInside_ = false;
        ExecuteEvents::Execute<IPointerExitHandler>(&target_->Object(), eventData,
                                                    ExecuteEvents::pointerExitHandler);
    }
}

void RectTransformTutorialTarget::PointerUp(Platform::Input::PointerEventData& eventData, bool isInside) {
    if (!isPointerActive_ || !target_)
        return;
    // Remembered because the flags are cleared before the handlers run. A click needs both
    // answers: a press that left and came back fails wasInside, and one released outside without a
    // move before it fails isInside.
    bool wasInside = isPointerInside_;
    isPointerActive_ = false;
    isPointerInside_ = false;
    Platform::Engine::SceneObject* object = &target_->Object();
    ExecuteEvents::Execute<IPointerUpHandler>(object, eventData, ExecuteEvents::pointerUpHandler);
    if (wasInside && isInside && target_)
        ExecuteEvents::Execute<IPointerClickHandler>(object, eventData, ExecuteEvents::pointerClickHandler);
}

void RectTransformTutorialTarget::PointerCancel(Platform::Input::PointerEventData& eventData) {
    // The flags are reset even when the element is gone; events follow only if a press was
    // running, and a click is never among them.
    bool wasActive = isPointerActive_;
    isPointerActive_ = false;
    isPointerInside_ = false;
    if (!wasActive || !target_)
        return;
    Platform::Engine::SceneObject* object = &target_->Object();
    ExecuteEvents::Execute<IPointerExitHandler>(object, eventData, ExecuteEvents::pointerExitHandler);
    if (target_)
        ExecuteEvents::Execute<IPointerUpHandler>(object, eventData, ExecuteEvents::pointerUpHandler);
}

} // namespace Marrowfen::Vantelle::TutorialTools
