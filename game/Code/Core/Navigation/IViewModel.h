#pragma once
#include "platform/Reactive/ReactiveValue.h"

namespace Marrowfen::Stickwright::Core::Navigation {

// A screen's view model. The screen is shown while IsVisible is true; its view shows or hides its
// object when the value changes.
class IViewModel {
public:
    virtual ~IViewModel() = default;

    Platform::Reactive::ReactiveValue<bool> IsVisible{false};
};

} // namespace Marrowfen::Stickwright::Core::Navigation
