#pragma once
#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"
#include "vantelle/Runtime/Modules/Shop/ShopActionRecords.h"

namespace Marrowfen::Vantelle::Modules::Shop {

// The host's side of an action: performs attempt.Request and returns a terminal outcome. It should
// observe the token and end with OperationCancelledError when cancelled.
class IShopActionExecutor {
public:
    virtual ~IShopActionExecutor() = default;
    virtual Platform::Async::FrameTask<ShopActionOutcome>
    ExecuteAsync(ShopActionAttempt attempt, Platform::Async::StopToken token = {}) = 0;
};

} // namespace Marrowfen::Vantelle::Modules::Shop
