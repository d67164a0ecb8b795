#pragma once
// ShopActionController: the pipeline between the shop's rows and the host's executor. One attempt
// in flight per offer, numbered from 1; whatever the executor does (an outcome, a non-terminal
// status, cancellation, a failure) becomes a terminal outcome, and the last result per offer is
// kept. Disposal cancels the executors still running; their pipelines then end quietly.
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/Async/StopToken.h"
#include "platform/DI/IDisposable.h"
#include "vantelle/Runtime/Modules/Shop/IShopActionController.h"
#include "vantelle/Runtime/Modules/Shop/IShopActionExecutor.h"

namespace Marrowfen::Vantelle::Modules::Shop {

class ShopActionController : public IShopActionController, public Platform::DI::IDisposable {
public:
    explicit ShopActionController(std::shared_ptr<IShopActionExecutor> executor);
    ~ShopActionController() override;
    ShopActionController(const ShopActionController&) = delete;
    ShopActionController& operator=(const ShopActionController&) = delete;

    Platform::Engine::Signal<const ShopActionStateChange&>& StateChanged() override { return stateChanged_; }
    Platform::Engine::Signal<const ShopActionResult&>& Completed() override { return completed_; }
    bool IsInFlight(const std::string& offerId) const override;
    bool TryGetLastResult(const std::string& offerId, ShopActionResult& result) const override;
    bool TryRequest(ShopActionRequestPtr request) override;
    Platform::Async::FrameTask<ShopActionResult> ExecuteAsync(ShopActionRequestPtr request,
                                                              Platform::Async::StopToken token = {}) override;
    void Dispose() override;

private:
    // What a running pipeline may outlive the controller with: it checks disposed before it
    // touches the controller again (the destructor disposes).
    struct Core {
        ShopActionController* owner;
        std::shared_ptr<IShopActionExecutor> executor;
        bool disposed = false;
    };

    static Platform::Async::FrameTask<ShopActionResult>
    RunAttempt(std::shared_ptr<Core> core, ShopActionAttempt attempt, Platform::Async::StopSource linked);
    void Complete(const ShopActionResult& result);

    std::shared_ptr<Core> core_;
    std::unordered_map<std::string, ShopActionAttempt> activeByOffer_;
    std::unordered_map<std::string, ShopActionResult> lastByOffer_;
    Platform::Async::StopSource lifetimeCancellation_;
    std::int64_t nextAttemptId_ = 0;
    Platform::Engine::Signal<const ShopActionStateChange&> stateChanged_;
    Platform::Engine::Signal<const ShopActionResult&> completed_;
};

} // namespace Marrowfen::Vantelle::Modules::Shop
