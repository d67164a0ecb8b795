#pragma once
// A page indicator template's component that shows whether it stands for the current page. The
// slider calls it only for indicators without an image on their object; those it tints instead.

namespace Marrowfen::Vantelle::HorizontalPageSlider {

class ICustomizableIndicator {
public:
    virtual ~ICustomizableIndicator() = default;
    virtual void Customize(bool isActive) = 0;
};

} // namespace Marrowfen::Vantelle::HorizontalPageSlider
