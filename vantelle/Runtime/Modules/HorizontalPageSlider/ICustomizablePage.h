#pragma once
// A page template's component that fills a page object for the page index it now shows. The slider
// calls it whenever a pooled page object is given a page index, never with one past its page count.

namespace Marrowfen::Vantelle::HorizontalPageSlider {

class ICustomizablePage {
public:
    virtual ~ICustomizablePage() = default;
    virtual void Customize(int pageIndex) = 0;
};

} // namespace Marrowfen::Vantelle::HorizontalPageSlider
