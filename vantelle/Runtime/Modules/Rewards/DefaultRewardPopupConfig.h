/*
 * Supplies constant popup settings through the config interface, with nothing to set up or store.
 * To vary them, implement the interface in another class, since this one is final.
 */
#pragma once
#include "vantelle/Runtime/Modules/Rewards/IRewardPopupConfig.h"

namespace Marrowfen::Vantelle::Rewards {

class DefaultRewardPopupConfig final : public IRewardPopupConfig {
public:
    std::string ViewPrefabKey() const override { return {}; }
    float InitialScale() const override { return 0.2f; }
    float InitialHoldSeconds() const override { return 0.1f; }
    float ScaleInDurationSeconds() const override { return 0.3f; }
    float FadeDurationSeconds() const override { return 0.75f; }
    float MoveUpYOffset() const override { return 200; }
    float DelayStepSeconds() const override { return 0.4f; }
    bool UseUnscaledTime() const override { return true; }
};

} // namespace Marrowfen::Vantelle::Rewards
