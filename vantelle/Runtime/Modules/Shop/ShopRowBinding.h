#pragma once
#include <memory>

#include "vantelle/Runtime/Modules/Shop/IShopActionController.h"
#include "vantelle/Runtime/Modules/Shop/ShopRowSnapshot.h"

namespace Marrowfen::Vantelle::Modules::Shop {

// What a row widget is bound to: its snapshot and the controller that runs its offer's actions.
struct ShopRowBinding {
    ShopRowSnapshotPtr Row;
    std::shared_ptr<IShopActionController> Actions;

    bool IsActionInFlight() const {
        return Actions && Row && !Row->OfferId().empty() && Actions->IsInFlight(Row->OfferId());
    }
};

} // namespace Marrowfen::Vantelle::Modules::Shop
