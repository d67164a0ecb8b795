/*
 * Pointer events set a starting and a target scale, and Update blends between them until the
 * duration has passed. Awake must record the object's own scale before OnEnable restores it.
 */
#include "foundation/appkit/Runtime/CoreUtilityToolkit/SimpleUIItemTween.h"

#include "platform/Engine/Time.h"

namespace App::CoreUtilityToolkit {

using Platform::Engine::Vector3;

void SimpleUIItemTween::Awake() {
    onUpScale = GetTransform().LocalScale();
}

void SimpleUIItemTween::OnEnable() {
    // Dropping a tween cut short by disabling lets the object come back at full size instead of
    // partway through a press.
    internalTweenInProgress = false;
    tweenTimeElapsed = 0;
    SetScale(onUpScale);
}

void SimpleUIItemTween::SetScale(Vector3 scale) {
    GetTransform().SetLocalScale(scale);
}

void SimpleUIItemTween::ButtonDown() {
    // With no duration the scale is set at once, which also keeps Update from dividing by zero.
    if (tweenDuration <= 0) {
        SetScale(onDownScale);
        return;
    }
    SetScale(onUpScale);
    tweenStartingScale = GetTransform().LocalScale();
    tweenTargetScale = onDownScale;
    if (!internalTweenInProgress)
        StartTween();
}

void SimpleUIItemTween::ButtonUp() {
    if (tweenDuration <= 0) {
        SetScale(onUpScale);
        return;
    }
    tweenStartingScale = GetTransform().LocalScale();
    tweenTargetScale = onUpScale;
    if (!internalTweenInProgress)
        StartTween();
}

void SimpleUIItemTween::StartTween() {
    internalTweenInProgress = true;
    tweenTimeElapsed = 0;
    SetScale(tweenStartingScale);
}

void SimpleUIItemTween::Update() {
    if (!internalTweenInProgress)
        return;
    tweenTimeElapsed += Platform::Engine::Time::deltaTime();
    if (tweenTimeElapsed < tweenDuration) {
        // With scales 1 and 0.9 and a duration of 0.1, an elapsed time of 0.05 gives 0.95.
        SetScale(Vector3::Lerp(tweenStartingScale, tweenTargetScale, tweenTimeElapsed / tweenDuration));
        return;
    }
    SetScale(tweenTargetScale);
    // This must be cleared before ButtonUp, which starts a new tween only when none is running.
    internalTweenInProgress = false;
    // Only the way down bounces back; the way up ends there, or the bounce would run for ever.
    if (!canButtonBeHeldDown && !(tweenTargetScale == onUpScale))
        ButtonUp();
}

} // namespace App::CoreUtilityToolkit
