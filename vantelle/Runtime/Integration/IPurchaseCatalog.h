/*
 * Abstract product catalog: an asynchronous request fills it, synchronous lookups by product id
 * read it, and Changed is a signal whose type names no product.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"
#include "platform/Reactive/EventStream.h"
#include "vantelle/Runtime/Integration/PurchaseTypes.h"

namespace Marrowfen::Vantelle::Integration {

// A host's store front: FetchAsync loads product information, TryGet answers from it afterwards.
class IPurchaseCatalog {
public:
    virtual ~IPurchaseCatalog() = default;
    virtual const Platform::Reactive::Signal& Changed() const = 0;
    virtual Platform::Async::FrameTask<> FetchAsync(std::vector<std::string> productIds,
                                                    Platform::Async::StopToken cancellationToken = {}) = 0;
    // PurchaseProductInfo has no default constructor, so callers build one from four strings
    // before passing it as info.
    virtual bool TryGet(std::string_view productId, PurchaseProductInfo& info) const = 0;
};

} // namespace Marrowfen::Vantelle::Integration
