#pragma once
#include <any>
#include <memory>
#include <string>
#include <string_view>

namespace Marrowfen::Vantelle::Modules::Shop {

// One action asked for on one offer. Immutable; shared as ShopActionRequestPtr.
class ShopActionRequest {
public:
    // offerId and actionId must not be blank; both are kept trimmed. The other ids are kept as given.
    ShopActionRequest(std::string_view offerId, std::string_view actionId, std::string productId = {},
                      std::string placementId = {}, std::string sourceKey = {}, std::any payload = {});

    const std::string& OfferId() const { return offerId_; }
    const std::string& ActionId() const { return actionId_; }
    const std::string& ProductId() const { return productId_; }
    const std::string& PlacementId() const { return placementId_; }
    const std::string& SourceKey() const { return sourceKey_; }
    const std::any& Payload() const { return payload_; }

private:
    std::string offerId_;
    std::string actionId_;
    std::string productId_;
    std::string placementId_;
    std::string sourceKey_;
    std::any payload_;
};

using ShopActionRequestPtr = std::shared_ptr<const ShopActionRequest>;

} // namespace Marrowfen::Vantelle::Modules::Shop
