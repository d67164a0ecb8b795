#pragma once
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewReusable.h"
#include "vantelle/Runtime/Modules/Shop/ShopRowBinding.h"

namespace Marrowfen::Vantelle::Modules::Shop {

// A shop row widget: bound to a row, unbound by OnRecycle.
class IShopRowView : public ScrollView::IScrollViewReusable {
public:
    virtual void Bind(const ShopRowBinding& binding) = 0;
};

} // namespace Marrowfen::Vantelle::Modules::Shop
