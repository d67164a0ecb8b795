/*
 * Plays a purchase catalog and a purchase service from a fixed table of two products. A fetch
 * waits, copies the products it recognises into fetched_ and then raises the changed signal.
 * TryGet reads that map alone, so it finds nothing until a fetch has completed, while purchases go
 * by product id and don't consult the map.
 */
#include "tests/host/HostStore.h"

#include "platform/Async/Awaiters.h"
#include "tests/host/HostUi.h"

namespace VantelleHost {

using Integration::PurchaseErrorCode;
using Integration::PurchaseProductInfo;
using Integration::PurchaseResult;

namespace {
const PurchaseProductInfo* Listed(std::string_view productId) {
    static const PurchaseProductInfo products[] = {
        {HostStore::StarterPack, "Starter pack", "500 coins and 20 gems", "$1.99"},
        {HostStore::VipPass, "VIP pass", "A month of double rewards", "$9.99"},
    };
    for (const auto& product : products)
        if (product.ProductId == productId)
            return &product;
    return nullptr;
}
} // namespace

Platform::Async::FrameTask<> HostStore::FetchAsync(std::vector<std::string> productIds,
                                                   Platform::Async::StopToken cancellationToken) {
    co_await Platform::Async::Delay(AnswerSeconds, Platform::Async::DelayTime::Unscaled, cancellationToken);
    // An id that isn't in the table is skipped without an error, and a repeated id just overwrites
    // its entry. The signal after the loop is raised even when nothing was added.
    for (const std::string& id : productIds)
        if (const auto* product = Listed(id))
            fetched_.insert_or_assign(id, *product);
    changed_.Raise();
}

bool HostStore::TryGet(std::string_view productId, PurchaseProductInfo& info) const {
    const auto it = fetched_.find(productId);
    // On a miss, info keeps whatever the caller had in it.
    if (it == fetched_.end())
        return false;
    info = it->second;
    return true;
}

Platform::Async::FrameTask<PurchaseResult> HostStore::PurchaseAsync(std::string productId,
                                                                    Platform::Async::StopToken cancellationToken) {
    Note("purchase " + productId);
    co_await Platform::Async::Delay(AnswerSeconds, Platform::Async::DelayTime::Unscaled, cancellationToken);
    if (productId == StarterPack)
        co_return PurchaseResult::Success("host-" + productId);
    if (productId == VipPass)
        co_return PurchaseResult::Fail("The store is not available.", PurchaseErrorCode::NotAvailable);
    co_return PurchaseResult::Fail("Unknown product.", PurchaseErrorCode::InvalidProductId);
}

} // namespace VantelleHost
