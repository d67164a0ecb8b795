/*
 * Checks and normalizes the two ids a request cannot do without, then leaves the request
 * read-only. The remaining values are moved in unchecked and may be empty.
 */
#include "vantelle/Runtime/Modules/Shop/ShopActionRequest.h"

#include "platform/Core/Errors.h"
#include "vantelle/Runtime/Modules/ScrollView/TextTrim.h"

namespace Marrowfen::Vantelle::Modules::Shop {

using ScrollView::Detail::IsBlank;
using ScrollView::Detail::Trim;

ShopActionRequest::ShopActionRequest(std::string_view offerId, std::string_view actionId,
                                     std::string productId, std::string placementId, std::string sourceKey,
                                     std::any payload)
    : productId_(std::move(productId)), placementId_(std::move(placementId)),
      sourceKey_(std::move(sourceKey)), payload_(std::move(payload)) {
    // Both checks come before trimming, so an id of spaces alone throws and is not stored as an
    // empty string.
    if (IsBlank(offerId))
        throw Platform::InvalidArgumentError("Shop offer identity is required.", "offerId");
    if (IsBlank(actionId))
        throw Platform::InvalidArgumentError("Shop action identity is required.", "actionId");
    offerId_ = Trim(offerId);
    actionId_ = Trim(actionId);
}

} // namespace Marrowfen::Vantelle::Modules::Shop
