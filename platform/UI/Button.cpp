/*
 * Turns pointer events into a pressed and a hovered flag, and derives the target graphic's tint
 * from them and from IsInteractable. The down, up, enter and exit handlers retint at once.
 */
#include "platform/UI/Button.h"

#include "platform/Engine/SceneObject.h"
#include "platform/UI/GroupAlpha.h"

namespace Platform::UI {

void Button::Awake() {
    if (targetGraphic.IsMissing())
        targetGraphic = GetComponent<Graphic>();
    ApplyTint();
}

void Button::LateUpdate() {
    // Repeated each frame because interactable and the group alphas above can change without a
    // pointer event.
    ApplyTint();
}

// Clears both flags so that a button disabled in mid-press does not come back pressed.
void Button::OnDisable() {
    pressed_ = false;
    hovered_ = false;
    if (Graphic* g = targetGraphic.Get())
        g->SetStateTint(normalColor);
}

bool Button::IsInteractable() const {
    return interactable && GroupAlpha::InteractableAt(Object());
}

void Button::ApplyTint() {
    Graphic* g = targetGraphic.Get();
    if (g == nullptr)
        return;
    // The first match wins: a held button under the pointer shows pressedColor, not
    // highlightedColor.
    if (!IsInteractable())
        g->SetStateTint(disabledColor);
    else if (pressed_)
        g->SetStateTint(pressedColor);
    else if (hovered_)
        g->SetStateTint(highlightedColor);
    else
        g->SetStateTint(normalColor);
}

void Button::OnPointerDown(Input::PointerEventData& event) {
    if (event.button == Input::PointerButton::Left && IsInteractable())
        pressed_ = true;
    ApplyTint();
}

void Button::OnPointerUp(Input::PointerEventData& event) {
    // No IsInteractable test here: a button switched off while held must still drop its pressed
    // state.
    if (event.button == Input::PointerButton::Left)
        pressed_ = false;
    ApplyTint();
}

void Button::OnPointerClick(Input::PointerEventData& event) {
    if (event.button != Input::PointerButton::Left || !IsInteractable())
        return;
    onClick.Raise();
}

void Button::OnPointerEnter(Input::PointerEventData&) {
    hovered_ = true;
    ApplyTint();
}

void Button::OnPointerExit(Input::PointerEventData&) {
    hovered_ = false;
    ApplyTint();
}

} // namespace Platform::UI
