/*
 * Each pointer handler raises one signal and drops the event data, so listeners learn that
 * something happened but not where.
 */
#pragma once
// Pointer events of a UI object as plain callbacks. Leaving the item counts as a release.
#include "platform/Engine/Component.h"
#include "platform/Engine/Signal.h"
#include "platform/Input/EventHandlers.h"

namespace App::CoreUtilityToolkit {

class SimpleUIItem : public Platform::Engine::Component,
                     public Platform::Input::IPointerClickHandler,
                     public Platform::Input::IPointerDownHandler,
                     public Platform::Input::IPointerUpHandler,
                     public Platform::Input::IPointerExitHandler {
public:
    Platform::Engine::Signal<> OnClick;
    Platform::Engine::Signal<> OnDown;
    Platform::Engine::Signal<> OnRelease;

    void OnPointerClick(Platform::Input::PointerEventData&) override { OnClick.Raise(); }
    void OnPointerDown(Platform::Input::PointerEventData&) override { OnDown.Raise(); }
    void OnPointerUp(Platform::Input::PointerEventData&) override { OnRelease.Raise(); }
    // No earlier press is checked for: a pointer that merely passes over raises OnRelease, and an
    // up followed by an exit raises it twice, so listeners must accept releases that have no press
    // of their own.
    void OnPointerExit(Platform::Input::PointerEventData&) override { OnRelease.Raise(); }
};

} // namespace App::CoreUtilityToolkit
