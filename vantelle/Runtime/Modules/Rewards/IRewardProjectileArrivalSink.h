/*
 * Takes in projectile landings one at a time, identified only by their resource key.
 */
#pragma once
#include <string_view>

namespace Marrowfen::Vantelle::Rewards {

class IRewardProjectileArrivalSink {
public:
    virtual ~IRewardProjectileArrivalSink() = default;
    virtual void NotifyProjectileArrived(std::string_view resourceKey) = 0;
};

} // namespace Marrowfen::Vantelle::Rewards
