#pragma once
// ButtonTween: scales a button down while it is pressed and back when it is released or the
// pointer leaves. A press on a button that is not interactable does nothing; a release always
// brings it back to rest.
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/UIRect.h"
#include "platform/Input/EventHandlers.h"
#include "platform/UI/Button.h"

namespace Marrowfen::Vantelle {

class ButtonTween : public Platform::Engine::Component,
                    public Platform::Input::IPointerDownHandler,
                    public Platform::Input::IPointerUpHandler,
                    public Platform::Input::IPointerExitHandler {
public:
    // A shape over [0, 1]; its value is not clamped, so it may overshoot.
    using Curve = std::function<float(float)>;
    // 3t^2 - 2t^3: from (0, 0) to (1, 1) with flat ends.
    static float EaseInOut(float t) { return t * t * (3 - 2 * t); }

    // Designer fields.
    Platform::Engine::Ref<Platform::Engine::UIRect> target; // the own rect when not set
    float idleScale = 1;
    float pressedScale = 0.95f;
    float pressDuration = 0.08f;
    float releaseDuration = 0.12f;
    bool useUnscaledTime = true;
    Curve pressEase = EaseInOut;   // empty: linear
    Curve releaseEase = EaseInOut; // empty: linear

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(Platform::Input::PointerEventData& event) override;
    void OnPointerUp(Platform::Input::PointerEventData& event) override;
    void OnPointerExit(Platform::Input::PointerEventData& event) override;

private:
    // The per-frame routine of one tween of the scale.
    struct Routine {
        Platform::Engine::Vector3 from;
        Platform::Engine::Vector3 to;
        float duration = 0;
        Curve curve;
        float t = 0;
        std::int64_t lastFrame = 0;
    };

    void SetScale(float scale);
    void TweenTo(float scale, float duration, const Curve& curve);
    void StepRoutine();

    std::optional<Routine> tweenRoutine_;
    Platform::Engine::Ref<Platform::UI::Button> button_;
};

} // namespace Marrowfen::Vantelle
