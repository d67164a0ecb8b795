/*
 * Supplies fixed emitter settings through the config interface; it has no state, so one instance
 * can serve several users.
 */
#pragma once
#include "vantelle/Runtime/Modules/Rewards/IRewardEmitterConfig.h"

namespace Marrowfen::Vantelle::Rewards {

class DefaultRewardEmitterConfig final : public IRewardEmitterConfig {
public:
    int MaxProjectiles() const override { return 5; }
    float DelayStep() const override { return 0.05f; }
    float RiseYOffset() const override { return 100; }
    float SideJitter() const override { return 50; }
    float RiseDuration() const override { return 0.25f; }
    // The rise starts fast and slows down.
    Platform::Tweening::Ease RiseEase() const override { return Platform::Tweening::Ease::OutQuad; }
    float FlyDuration() const override { return 0.55f; }
    // The flight speeds up first and slows down towards the target.
    Platform::Tweening::Ease FlyEase() const override { return Platform::Tweening::Ease::InOutQuad; }
    bool UseUnscaledTime() const override { return true; }
};

} // namespace Marrowfen::Vantelle::Rewards
