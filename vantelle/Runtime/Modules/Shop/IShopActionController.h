#pragma once
#include <string>

#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"
#include "platform/Engine/Signal.h"
#include "vantelle/Runtime/Modules/Shop/ShopActionRecords.h"

namespace Marrowfen::Vantelle::Modules::Shop {

// Runs at most one action per offer at a time and announces its state changes and completions.
class IShopActionController {
public:
    virtual ~IShopActionController() = default;
    virtual Platform::Engine::Signal<const ShopActionStateChange&>& StateChanged() = 0;
    virtual Platform::Engine::Signal<const ShopActionResult&>& Completed() = 0;
    virtual bool IsInFlight(const std::string& offerId) const = 0;
    virtual bool TryGetLastResult(const std::string& offerId, ShopActionResult& result) const = 0;
    // Starts the action without waiting for it; false when it cannot start.
    virtual bool TryRequest(ShopActionRequestPtr request) = 0;
    virtual Platform::Async::FrameTask<ShopActionResult>
    ExecuteAsync(ShopActionRequestPtr request, Platform::Async::StopToken token = {}) = 0;
};

} // namespace Marrowfen::Vantelle::Modules::Shop
