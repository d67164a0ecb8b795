#pragma once
// Button: raises onClick when a left-button press is released over it while interactable. Its
// target graphic shows the state by a tint: normal, highlighted, pressed or disabled.
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/Signal.h"
#include "platform/Input/EventHandlers.h"
#include "platform/UI/Graphic.h"

namespace Platform::UI {

class Button : public Engine::Component,
               public Input::IPointerDownHandler,
               public Input::IPointerUpHandler,
               public Input::IPointerClickHandler,
               public Input::IPointerEnterHandler,
               public Input::IPointerExitHandler {
public:
    Engine::Ref<Graphic> targetGraphic; // the object's own graphic when not set
    bool interactable = true;
    Engine::Color normalColor = Engine::Color::White();
    Engine::Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Engine::Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Engine::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Engine::Signal<> onClick;

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    // Interactable, and no group alpha above switches interaction off.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(Input::PointerEventData& event) override;
    void OnPointerUp(Input::PointerEventData& event) override;
    void OnPointerClick(Input::PointerEventData& event) override;
    void OnPointerEnter(Input::PointerEventData& event) override;
    void OnPointerExit(Input::PointerEventData& event) override;

private:
    void ApplyTint();
    bool pressed_ = false;
    bool hovered_ = false;
};

} // namespace Platform::UI
