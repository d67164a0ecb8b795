/*
 * Declares the two halves of the shop, which meet only through the framework's shop interfaces.
 * The catalogue is a scene component that gets its services by injection, builds its rows in Start
 * and drops its subscription in OnDestroy. The executor is created by the shop installer and
 * injected in the same way.
 */
#pragma once
// The host's shop: a catalogue of the store's products as offer rows, and the executor that
// buys an offer through the store and pays the goods into the wallet. A row shows how its last
// purchase ended.
#include <memory>
#include <string>
#include <vector>

#include "platform/DI/IInjectable.h"
#include "platform/Engine/Component.h"
#include "vantelle/Runtime/Modules/Shop/IShopActionController.h"
#include "vantelle/Runtime/Modules/Shop/IShopActionExecutor.h"
#include "vantelle/Runtime/Modules/Shop/IShopCatalogSource.h"

namespace Marrowfen::Vantelle::Integration {
class IPurchaseCatalog;
class IPurchaseService;
class IResourceCommands;
} // namespace Marrowfen::Vantelle::Integration

namespace VantelleHost {

namespace Shop = Marrowfen::Vantelle::Modules::Shop;

// Rows are immutable to callers: a change replaces the snapshots and then raises Changed, so a
// listener should fetch rows again instead of keeping old ones.
class HostCatalog : public Platform::Engine::Component,
                    public Platform::DI::IInjectable,
                    public Shop::IShopCatalogSource {
public:
    static constexpr const char* OfferRowType = "offer";

    void Inject(Platform::DI::ServiceResolver& resolver) override;
    void Start() override;
    void OnDestroy() override;

    Platform::Engine::Signal<const Shop::ShopCatalogChange&>& Changed() override { return changed_; }
    int Count() const override { return static_cast<int>(rows_.size()); }
    // The bounds are checked by at, which throws std::out_of_range. A negative index is caught
    // too, as -1 becomes a huge unsigned value.
    Shop::ShopRowSnapshotPtr GetRow(int index) const override { return rows_.at(static_cast<std::size_t>(index)); }

private:
    struct Offer {
        std::string productId;
        // How the last purchase ended; empty until there is something to show, and then the row
        // shows the description.
        std::string status;
        // Cleared for all offers together when the product fetch succeeds.
        bool loading = true;
    };
    void Rebuild();
    void OnCompleted(const Shop::ShopActionResult& result);

    std::shared_ptr<Marrowfen::Vantelle::Integration::IPurchaseCatalog> catalog_;
    std::shared_ptr<Shop::IShopActionController> controller_;
    std::vector<Offer> offers_;
    // Derived from offers_ by Rebuild and never edited on their own; both lists keep the same
    // order, so an offer's index is also its row's.
    std::vector<Shop::ShopRowSnapshotPtr> rows_;
    Platform::Engine::Signal<const Shop::ShopCatalogChange&> changed_;
    // Subscription to the controller's Completed signal, or 0 when there is none.
    Platform::Engine::Signal<const Shop::ShopActionResult&>::Id completed_ = 0;
};

class HostShopExecutor : public Shop::IShopActionExecutor, public Platform::DI::IInjectable {
public:
    void Inject(Platform::DI::ServiceResolver& resolver) override;
    Platform::Async::FrameTask<Shop::ShopActionOutcome>
    ExecuteAsync(Shop::ShopActionAttempt attempt, Platform::Async::StopToken cancellationToken = {}) override;

private:
    // Takes everything it needs by value, because a coroutine's reference parameters could dangle
    // once it has been suspended.
    static Platform::Async::FrameTask<Shop::ShopActionOutcome>
    Buy(std::shared_ptr<Marrowfen::Vantelle::Integration::IPurchaseService> store,
        std::shared_ptr<Marrowfen::Vantelle::Integration::IResourceCommands> wallet, Shop::ShopActionAttempt attempt,
        Platform::Async::StopToken cancellationToken);

    std::shared_ptr<Marrowfen::Vantelle::Integration::IPurchaseService> store_;
    std::shared_ptr<Marrowfen::Vantelle::Integration::IResourceCommands> wallet_;
};

} // namespace VantelleHost
