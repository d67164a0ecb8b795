#pragma once
#include <string>

#include "platform/Reactive/IObservable.h"

namespace Marrowfen::Vantelle::Rewards {

class IRewardProjectileArrivalEvents {
public:
    virtual ~IRewardProjectileArrivalEvents() = default;
    // Raised with the trimmed key for every landed projectile.
    virtual const Platform::Reactive::IObservable<std::string>& Arrived() const = 0;
};

} // namespace Marrowfen::Vantelle::Rewards
