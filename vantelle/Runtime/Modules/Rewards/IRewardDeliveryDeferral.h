#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/DI/IDisposable.h"
#include "platform/Reactive/IObservable.h"

namespace Marrowfen::Vantelle::Rewards {

// Per-key delivery reservations: counters hold a new value back while their key is deferred.
// Keys are trimmed; a blank key is never deferred.
class IRewardDeliveryDeferral {
public:
    virtual ~IRewardDeliveryDeferral() = default;
    // Raised with the trimmed key after one of its reservations was released.
    virtual const Platform::Reactive::IObservable<std::string>& Released() const = 0;
    // Disposing the reservation releases it (once; later disposals do nothing).
    virtual std::shared_ptr<Platform::DI::IDisposable> DeferUntilFirstArrival(std::string_view resourceKey) = 0;
    virtual bool IsDeferred(std::string_view resourceKey) const = 0;
};

} // namespace Marrowfen::Vantelle::Rewards
