/*
 * Holds plain projectile settings in public fields with defaults, which the emitter reads through
 * the IRewardEmitterConfig getters.
 */
#pragma once
#include "vantelle/Runtime/Modules/Rewards/IRewardEmitterConfig.h"

namespace Marrowfen::Vantelle::Rewards {

// The designer's projectile settings.
class RewardEmitterConfig : public IRewardEmitterConfig {
public:
    static constexpr const char* MenuPath = "Vantelle/Rewards/RewardEmitterConfig";
    static constexpr const char* DefaultFileName = "RewardEmitterConfig";

    // The emitter treats a limit below 1 as 1.
    int maxProjectiles = 5;
    float delayStep = 0.05f;
    float riseYOffset = 100;
    // Applied at random to either side, so 50 shifts the top of the rise by -50 to 50; 0 or less
    // turns it off.
    float sideJitter = 50;
    float riseDuration = 0.25f;
    Platform::Tweening::Ease riseEase = Platform::Tweening::Ease::OutQuad;
    // With the defaults the fifth projectile starts after 4 * 0.05 = 0.2 seconds and lands at 0.2
    // + 0.25 + 0.55 = 1 second.
    float flyDuration = 0.55f;
    Platform::Tweening::Ease flyEase = Platform::Tweening::Ease::InOutQuad;
    bool useUnscaledTime = true;

    int MaxProjectiles() const override { return maxProjectiles; }
    float DelayStep() const override { return delayStep; }
    float RiseYOffset() const override { return riseYOffset; }
    float SideJitter() const override { return sideJitter; }
    float RiseDuration() const override { return riseDuration; }
    Platform::Tweening::Ease RiseEase() const override { return riseEase; }
    float FlyDuration() const override { return flyDuration; }
    Platform::Tweening::Ease FlyEase() const override { return flyEase; }
    bool UseUnscaledTime() const override { return useUnscaledTime; }
};

} // namespace Marrowfen::Vantelle::Rewards
