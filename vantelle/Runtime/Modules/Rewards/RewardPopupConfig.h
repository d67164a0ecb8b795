#pragma once
#include <string>

#include "vantelle/Runtime/Modules/Rewards/IRewardPopupConfig.h"

namespace Marrowfen::Vantelle::Rewards {

// The designer's popup timing.
class RewardPopupConfig : public IRewardPopupConfig {
public:
    static constexpr const char* MenuPath = "Vantelle/Rewards/RewardPopupConfig";
    static constexpr const char* DefaultFileName = "RewardPopupConfig";

    std::string viewPrefabKey;
    float initialScale = 0.2f;
    float initialHoldSeconds = 0.1f;
    float scaleInDurationSeconds = 0.3f;
    float fadeDurationSeconds = 0.75f;
    float moveUpYOffset = 200;
    float delayStepSeconds = 0.4f;
    bool useUnscaledTime = true;

    std::string ViewPrefabKey() const override { return viewPrefabKey; }
    float InitialScale() const override { return initialScale; }
    float InitialHoldSeconds() const override { return initialHoldSeconds; }
    float ScaleInDurationSeconds() const override { return scaleInDurationSeconds; }
    float FadeDurationSeconds() const override { return fadeDurationSeconds; }
    float MoveUpYOffset() const override { return moveUpYOffset; }
    float DelayStepSeconds() const override { return delayStepSeconds; }
    bool UseUnscaledTime() const override { return useUnscaledTime; }
};

} // namespace Marrowfen::Vantelle::Rewards
