#pragma once
#include "platform/Engine/Signal.h"
#include "vantelle/Runtime/Modules/Shop/ShopCatalogChange.h"
#include "vantelle/Runtime/Modules/Shop/ShopRowSnapshot.h"

namespace Marrowfen::Vantelle::Modules::Shop {

// The host's catalogue: immutable row snapshots and the announcement of their changes.
class IShopCatalogSource {
public:
    virtual ~IShopCatalogSource() = default;
    virtual Platform::Engine::Signal<const ShopCatalogChange&>& Changed() = 0;
    virtual int Count() const = 0;
    virtual ShopRowSnapshotPtr GetRow(int index) const = 0;
};

} // namespace Marrowfen::Vantelle::Modules::Shop
