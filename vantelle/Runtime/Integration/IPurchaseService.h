/*
 * Abstract entry point for buying one product by id; success, cancellation and failure each have a
 * form in the PurchaseResult it yields.
 */
#pragma once
#include <string>

#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"
#include "vantelle/Runtime/Integration/PurchaseTypes.h"

namespace Marrowfen::Vantelle::Integration {

class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;
    virtual Platform::Async::FrameTask<PurchaseResult>
    PurchaseAsync(std::string productId, Platform::Async::StopToken cancellationToken = {}) = 0;
};

} // namespace Marrowfen::Vantelle::Integration
