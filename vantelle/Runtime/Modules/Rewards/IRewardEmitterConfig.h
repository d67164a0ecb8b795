/*
 * Gives read-only access to the projectile settings, so a consumer needs no knowledge of where
 * they are stored. The interface enforces no ranges, so each implementation decides whether zero
 * or negative values can occur.
 */
#pragma once
#include "platform/Tweening/Easing.h"

namespace Marrowfen::Vantelle::Rewards {

// Motion settings of reward projectiles.
class IRewardEmitterConfig {
public:
    virtual ~IRewardEmitterConfig() = default;
    virtual int MaxProjectiles() const = 0;
    virtual float DelayStep() const = 0;
    virtual float RiseYOffset() const = 0;
    virtual float SideJitter() const = 0;
    virtual float RiseDuration() const = 0;
    virtual Platform::Tweening::Ease RiseEase() const = 0;
    virtual float FlyDuration() const = 0;
    virtual Platform::Tweening::Ease FlyEase() const = 0;
    virtual bool UseUnscaledTime() const = 0;
};

} // namespace Marrowfen::Vantelle::Rewards
