/*
 * Turns pointer events into a short scale animation that is stepped by hand once per frame. A
 * press or release calls TweenTo, which records the start, end, duration and curve in
 * tweenRoutine_ and takes the first step; Update takes the later ones until StepRoutine clears the
 * routine. That optional is the only animation state, so a new tween replaces the running one.
 */
#include "vantelle/Runtime/Modules/Tools/ButtonTween.h"

#include <algorithm>

#include "platform/Engine/Time.h"

namespace Marrowfen::Vantelle {

using Platform::Engine::Time;
using Platform::Engine::Vector3;

void ButtonTween::Awake() {
    if (target.IsMissing())
        target = Object().GetUIRect();
    button_ = GetComponent<Platform::UI::Button>();
}

void ButtonTween::OnEnable() {
    SetScale(idleScale);
}

void ButtonTween::OnDisable() {
    // Dropped before the scale is reset, so no half-finished tween resumes when the component is
    // enabled again.
    tweenRoutine_.reset();
    SetScale(idleScale);
}

void ButtonTween::OnPointerDown(Platform::Input::PointerEventData&) {
    // An object with no Button still reacts; only a Button that is present can refuse the press.
    if (!button_.IsMissing() && !button_->IsInteractable())
        return;
    TweenTo(pressedScale, pressDuration, pressEase);
}

void ButtonTween::OnPointerUp(Platform::Input::PointerEventData&) {
    TweenTo(idleScale, releaseDuration, releaseEase);
}

void ButtonTween::OnPointerExit(Platform::Input::PointerEventData&) {
    TweenTo(idleScale, releaseDuration, releaseEase);
}

void ButtonTween::SetScale(float scale) {
    if (!target.IsMissing())
        target->SetLocalScale({scale, scale, scale});
}

void ButtonTween::TweenTo(float scale, float duration, const Curve& curve) {
    if (target.IsMissing())
        return;
    tweenRoutine_.reset();
    // Starts from the current scale, so a release in the middle of a press turns back without a
    // jump.
    const Vector3 from = target->LocalScale();
    const Vector3 to{scale, scale, scale};
    if (duration <= 0) {
        target->SetLocalScale(to);
        return;
    }
    tweenRoutine_ = Routine{from, to, duration, curve, 0, 0};
    // The first step comes at once, like a routine started inside the event.
    StepRoutine();
}

void ButtonTween::Update() {
    // The step taken inside the event already used up this frame's delta; the frame check stops a
    // second one in the same frame.
    if (tweenRoutine_ && tweenRoutine_->lastFrame != Time::frameCount())
        StepRoutine();
}

void ButtonTween::StepRoutine() {
    Routine& r = *tweenRoutine_;
    if (target.IsMissing()) {
        tweenRoutine_.reset();
        return;
    }
    // Reached one step after t hits 1. It writes the exact end scale, which matters when the curve
    // does not end at 1.
    if (r.t >= 1) {
        target->SetLocalScale(r.to);
        tweenRoutine_.reset();
        return;
    }
    const float delta = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // With a duration of 0.08 and a delta of 0.02, t becomes 0.25 and EaseInOut gives 0.15625, so
    // a press from 1 to 0.95 stands at about 0.992.
    r.t = std::clamp(r.t + delta / std::max(r.duration, 0.0001f), 0.0f, 1.0f);
    const float e = r.curve ? r.curve(r.t) : r.t;
    target->SetLocalScale(r.from + (r.to - r.from) * e);
    r.lastFrame = Time::frameCount();
}

} // namespace Marrowfen::Vantelle
