#pragma once
#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "vantelle/Runtime/Modules/Shop/ShopOfferViewState.h"

namespace Marrowfen::Vantelle::Modules::Shop {

class ShopRowSnapshot;
using ShopRowSnapshotPtr = std::shared_ptr<const ShopRowSnapshot>;

// One row of the catalogue as the list shows it. Immutable. A PreferredHeight of 0 means the
// height of the row's template.
class ShopRowSnapshot {
public:
    ShopRowSnapshot(std::string_view rowId, std::string_view typeKey, std::string_view offerId,
                    std::any payload, float preferredHeight = 0);

    // A row whose payload is the offer (a std::shared_ptr<const ShopOfferViewState>).
    static ShopRowSnapshotPtr Offer(std::string_view rowId, std::string_view typeKey,
                                    std::shared_ptr<const ShopOfferViewState> offer,
                                    float preferredHeight = 0);

    const std::string& RowId() const { return rowId_; }
    const std::string& TypeKey() const { return typeKey_; }
    const std::string& OfferId() const { return offerId_; }
    const std::any& Payload() const { return payload_; }
    float PreferredHeight() const { return preferredHeight_; }

private:
    std::string rowId_;
    std::string typeKey_;
    std::string offerId_;
    std::any payload_;
    float preferredHeight_;
};

} // namespace Marrowfen::Vantelle::Modules::Shop
