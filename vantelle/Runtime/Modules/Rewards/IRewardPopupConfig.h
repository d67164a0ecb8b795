/*
 * Supplies popup timing, scale and movement as read-only values. An empty prefab key is a valid
 * answer and not an error, so a reader must handle it before looking up a template.
 */
#pragma once
#include <string>

namespace Marrowfen::Vantelle::Rewards {

// Timing of reward popups.
class IRewardPopupConfig {
public:
    virtual ~IRewardPopupConfig() = default;
    virtual std::string ViewPrefabKey() const = 0; // empty: the entry's resource key
    virtual float InitialScale() const = 0;
    virtual float InitialHoldSeconds() const = 0;
    virtual float ScaleInDurationSeconds() const = 0;
    virtual float FadeDurationSeconds() const = 0;
    virtual float MoveUpYOffset() const = 0;
    virtual float DelayStepSeconds() const = 0;
    virtual bool UseUnscaledTime() const = 0;
};

} // namespace Marrowfen::Vantelle::Rewards
