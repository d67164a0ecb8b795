#pragma once
// HorizontalPageSliderInputArea: lets another UI element (a wider touch area, a page's background)
// drive a slider by forwarding its drags to it.
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Input/EventHandlers.h"
#include "vantelle/Runtime/Modules/HorizontalPageSlider/HorizontalPageSlider.h"

namespace Marrowfen::Vantelle::HorizontalPageSlider {

class HorizontalPageSliderInputArea : public Platform::Engine::Component,
                                      public Platform::Input::IBeginDragHandler,
                                      public Platform::Input::IDragHandler,
                                      public Platform::Input::IEndDragHandler {
public:
    Platform::Engine::Ref<HorizontalPageSlider> pageSlider; // set with the scene

    HorizontalPageSlider* PageSlider() const { return pageSlider.Get(); }

    void OnBeginDrag(Platform::Input::PointerEventData& event) override;
    void OnDrag(Platform::Input::PointerEventData& event) override;
    void OnEndDrag(Platform::Input::PointerEventData& event) override;
};

} // namespace Marrowfen::Vantelle::HorizontalPageSlider
