/*
 * Shows the store's products as shop rows and carries out their purchases. HostCatalog keeps a
 * list of offers, turns it into row snapshots in Rebuild, and raises a change signal after each
 * rebuild so that listeners read fresh rows. HostShopExecutor runs a purchase against the store
 * and pays the goods into the wallet. The two never call each other: the outcome comes back to the
 * catalogue through the action controller's Completed signal.
 */
#include "tests/host/HostShop.h"

#include "platform/Async/UnobservedFailures.h"
#include "platform/DI/ServiceResolver.h"
#include "tests/host/HostStore.h"
#include "tests/host/HostUi.h"
#include "tests/host/HostWallet.h"
#include "vantelle/Runtime/Integration/IPurchaseCatalog.h"
#include "vantelle/Runtime/Integration/IPurchaseService.h"
#include "vantelle/Runtime/Integration/IResourceCommands.h"
#include "vantelle/Runtime/Modules/Shop/ShopActionRequest.h"
#include "vantelle/Runtime/Modules/Shop/ShopActionStatus.h"
#include "vantelle/Runtime/Modules/Shop/ShopCatalogChange.h"
#include "vantelle/Runtime/Modules/Shop/ShopOfferViewState.h"
#include "vantelle/Runtime/Modules/Shop/ShopRowSnapshot.h"

namespace VantelleHost {

using Integration::PurchaseProductInfo;
using Platform::Async::FrameTask;

namespace {
std::string StatusName(Shop::ShopActionStatus status) {
    switch (status) {
    case Shop::ShopActionStatus::Succeeded:
        return "Succeeded";
    case Shop::ShopActionStatus::Failed:
        return "Failed";
    case Shop::ShopActionStatus::Canceled:
        return "Canceled";
    // A status without a name here keeps its number in the log: a value of 7 would read "status
    // 7".
    default:
        return "status " + std::to_string(static_cast<int>(status));
    }
}
} // namespace

void HostCatalog::Inject(Platform::DI::ServiceResolver& resolver) {
    catalog_ = resolver.Resolve<Integration::IPurchaseCatalog>();
    controller_ = resolver.Resolve<Shop::IShopActionController>();
}

void HostCatalog::Start() {
    // Both offers start as loading, so the rows exist at once, disabled, before the store has
    // answered.
    offers_ = {{HostStore::StarterPack, "", true}, {HostStore::VipPass, "", true}};
    Rebuild();
    // The first signal announces a change of structure, because rows appear where there were none.
    // Later ones announce changed items only, as the set of offers stays the same.
    changed_.Raise(Shop::ShopCatalogChange::Structure());
    if (controller_)
        completed_ = controller_->Completed().Subscribe([this](const Shop::ShopActionResult& r) { OnCompleted(r); });
    if (!catalog_)
        return;
    // The fetch can finish after this component is gone. The callback therefore holds a Ref and
    // tests it before touching any member, where a bare this could dangle.
    Platform::Engine::Ref<HostCatalog> self(this);
    auto fetch = catalog_->FetchAsync({HostStore::StarterPack, HostStore::VipPass}, DestroyToken());
    fetch.OnCompleted([self, fetch] {
        if (self.IsMissing() || !fetch.IsSucceeded())
            return;
        for (Offer& offer : self->offers_)
            offer.loading = false;
        self->Rebuild();
        self->changed_.Raise(Shop::ShopCatalogChange::Items());
    });
    Platform::Async::Forget(fetch);
}

void HostCatalog::OnDestroy() {
    // An id of 0 stands for "not subscribed", which is the case when no controller was resolved or
    // Start never ran. The handler captures this, so it must be removed before the component goes
    // away.
    if (controller_ && completed_ != 0)
        controller_->Completed().Unsubscribe(completed_);
    completed_ = 0;
}

void HostCatalog::OnCompleted(const Shop::ShopActionResult& result) {
    const auto& outcome = result.Outcome;
    // This text ends up in the row. A failure with the message "declined" shows "declined"; one
    // with an empty message leaves the status empty, and Rebuild falls back to the product's
    // description.
    std::string status = outcome.IsSuccess() ? "Bought" : outcome.ErrorMessage();
    Note("shop " + result.Request->OfferId() + ": " + StatusName(outcome.Status()) +
         (outcome.ErrorMessage().empty() ? "" : " (" + outcome.ErrorMessage() + ")"));
    for (std::size_t i = 0; i < offers_.size(); ++i)
        if (offers_[i].productId == result.Request->OfferId()) {
            // The status is stored in the offer and not in the row, since Rebuild throws all rows
            // away and makes them anew.
            offers_[i].status = status;
            Rebuild();
            // Names just the changed row: a purchase of the second offer raises Items(1, 1), a
            // start index and a count.
            changed_.Raise(Shop::ShopCatalogChange::Items(static_cast<int>(i), 1));
        }
}

void HostCatalog::Rebuild() {
    rows_.clear();
    for (const Offer& offer : offers_) {
        // Placeholder details, with the product id as title and "..." as price, which stay in
        // place when there is no catalogue to ask.
        PurchaseProductInfo info(offer.productId, offer.productId, "", "...");
        if (catalog_)
            catalog_->TryGet(offer.productId, info);
        auto action = std::make_shared<Shop::ShopActionRequest>(offer.productId, "buy", offer.productId);
        // Loading takes precedence over the last status, and the status over the description. The
        // same flag, negated, is what enables the offer.
        auto state = std::make_shared<Shop::ShopOfferViewState>(
            offer.productId, info.Title, info.PriceString, !offer.loading, action, nullptr, info.Description,
            offer.loading ? "Loading..." : (offer.status.empty() ? info.Description : offer.status),
            "Buying...", "", "", offer.loading);
        rows_.push_back(Shop::ShopRowSnapshot::Offer("row-" + offer.productId, OfferRowType, state));
    }
}

void HostShopExecutor::Inject(Platform::DI::ServiceResolver& resolver) {
    store_ = resolver.Resolve<Integration::IPurchaseService>();
    wallet_ = resolver.Resolve<Integration::IResourceCommands>();
}

FrameTask<Shop::ShopActionOutcome> HostShopExecutor::ExecuteAsync(Shop::ShopActionAttempt attempt,
                                                                  Platform::Async::StopToken cancellationToken) {
    // Buy is static and gets its own shared pointers, so the coroutine can be suspended in a
    // purchase without relying on this executor still being alive.
    return Buy(store_, wallet_, std::move(attempt), std::move(cancellationToken));
}

FrameTask<Shop::ShopActionOutcome> HostShopExecutor::Buy(std::shared_ptr<Integration::IPurchaseService> store,
                                                         std::shared_ptr<Integration::IResourceCommands> wallet,
                                                         Shop::ShopActionAttempt attempt,
                                                         Platform::Async::StopToken cancellationToken) {
    const std::string product = attempt.Request->ProductId();
    const Integration::PurchaseResult result = co_await store->PurchaseAsync(product, cancellationToken);
    // A failed purchase returns before the wallet is touched. NotAvailable keeps its meaning for
    // the shop, and every other store error becomes Unknown.
    if (!result.IsSuccess()) {
        const auto code = result.ErrorCode() == Integration::PurchaseErrorCode::NotAvailable
                              ? Shop::ShopActionErrorCode::NotAvailable
                              : Shop::ShopActionErrorCode::Unknown;
        co_return Shop::ShopActionOutcome::Fail(code, result.ErrorMessage().value_or(""));
    }
    // Only the starter pack pays into the wallet, 500 coins and 20 gems. Any other product that
    // the store sells successfully, such as the VIP pass, ends as a success without a payment
    // here.
    if (product == HostStore::StarterPack) {
        wallet->Add(HostWallet::Coins, 500);
        wallet->Add(HostWallet::Gems, 20);
    }
    co_return Shop::ShopActionOutcome::Success(result.TransactionId().value_or(""));
}

} // namespace VantelleHost
