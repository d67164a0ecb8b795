#pragma once
// Press feedback: the object shrinks to onDownScale while pressed and grows back on release,
// blending linearly over tweenDuration seconds of scaled time.
#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"
#include "platform/Input/EventHandlers.h"

namespace App::CoreUtilityToolkit {

class SimpleUIItemTween : public Platform::Engine::Component,
                          public Platform::Input::IPointerDownHandler,
                          public Platform::Input::IPointerUpHandler,
                          public Platform::Input::IPointerExitHandler {
public:
    Platform::Engine::Vector3 onUpScale{1, 1, 1}; // the object's own scale once it wakes
    Platform::Engine::Vector3 onDownScale{0.9f, 0.9f, 0.9f};
    float tweenDuration = 0.1f;
    // When false, a press plays down and back up without waiting for the release.
    bool canButtonBeHeldDown = true;
    bool internalTweenInProgress = false;
    Platform::Engine::Vector3 tweenTargetScale{1, 1, 1};
    Platform::Engine::Vector3 tweenStartingScale{1, 1, 1};
    float tweenTimeElapsed = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void ButtonDown();
    void ButtonUp();

    void OnPointerDown(Platform::Input::PointerEventData&) override { ButtonDown(); }
    void OnPointerUp(Platform::Input::PointerEventData&) override { ButtonUp(); }
    void OnPointerExit(Platform::Input::PointerEventData&) override { ButtonUp(); }

private:
    void StartTween();
    void SetScale(Platform::Engine::Vector3 scale);
};

} // namespace App::CoreUtilityToolkit
