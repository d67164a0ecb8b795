/*
 * Builds catalogue rows with trimmed ids and a finite, non-negative height. Offer is the shortcut
 * for offer rows and takes the row's offer id from the offer itself, so the two agree.
 */
#include "vantelle/Runtime/Modules/Shop/ShopRowSnapshot.h"

#include <algorithm>
#include <cmath>

#include "platform/Core/Errors.h"
#include "vantelle/Runtime/Modules/ScrollView/TextTrim.h"

namespace Marrowfen::Vantelle::Modules::Shop {

using ScrollView::Detail::IsBlank;
using ScrollView::Detail::Trim;

ShopRowSnapshot::ShopRowSnapshot(std::string_view rowId, std::string_view typeKey, std::string_view offerId,
                                 std::any payload, float preferredHeight)
    : payload_(std::move(payload)) {
    if (IsBlank(rowId))
        throw Platform::InvalidArgumentError("Shop row identity is required.", "rowId");
    if (IsBlank(typeKey))
        throw Platform::InvalidArgumentError("Shop row type key is required.", "typeKey");
    // Has to precede the clamp below, which would turn NaN into 0 and let positive infinity
    // through.
    if (!std::isfinite(preferredHeight))
        throw Platform::ArgumentOutOfRangeError("preferredHeight");
    rowId_ = Trim(rowId);
    typeKey_ = Trim(typeKey);
    // Not checked for blank: a row without an offer has an empty id here and never counts as in
    // flight.
    offerId_ = Trim(offerId);
    // A negative height becomes 0, so -5 also selects the template's height.
    preferredHeight_ = std::max(0.0f, preferredHeight);
}

ShopRowSnapshotPtr ShopRowSnapshot::Offer(std::string_view rowId, std::string_view typeKey,
                                          std::shared_ptr<const ShopOfferViewState> offer,
                                          float preferredHeight) {
    if (!offer)
        throw Platform::ArgumentNullError("offer");
    // Copied before the pointer is moved into the payload, as a moved-from offer could not be
    // read.
    std::string offerId = offer->OfferId();
    return std::make_shared<ShopRowSnapshot>(rowId, typeKey, offerId, std::any(std::move(offer)),
                                             preferredHeight);
}

} // namespace Marrowfen::Vantelle::Modules::Shop
