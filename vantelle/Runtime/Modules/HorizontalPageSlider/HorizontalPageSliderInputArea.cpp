/*
 * Hands each drag event to the slider unchanged and drops it when the reference is empty. The
 * slider accepts moves and ends only after a begin, so all three have to be forwarded, in that
 * order.
 */
#include "vantelle/Runtime/Modules/HorizontalPageSlider/HorizontalPageSliderInputArea.h"

namespace Marrowfen::Vantelle::HorizontalPageSlider {

void HorizontalPageSliderInputArea::OnBeginDrag(Platform::Input::PointerEventData& event) {
    if (HorizontalPageSlider* slider = pageSlider.Get())
        slider->OnBeginDrag(event);
}

void HorizontalPageSliderInputArea::OnDrag(Platform::Input::PointerEventData& event) {
    if (HorizontalPageSlider* slider = pageSlider.Get())
        slider->OnDrag(event);
}

void HorizontalPageSliderInputArea::OnEndDrag(Platform::Input::PointerEventData& event) {
    if (HorizontalPageSlider* slider = pageSlider.Get())
        slider->OnEndDrag(event);
}

} // namespace Marrowfen::Vantelle::HorizontalPageSlider
