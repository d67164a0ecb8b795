#pragma once
#include <memory>

#include "vantelle/Runtime/Modules/Rewards/RewardEmitterConfig.h"
#include "vantelle/Runtime/Modules/Rewards/RewardPopupConfig.h"

namespace Marrowfen::Vantelle::Config {

// The designer's default reward presentation: popup timing and projectile motion. Either may be
// left empty, and the rewards installer then falls back to the code defaults.
class VantelleConfig {
public:
    static constexpr const char* MenuPath = "Vantelle/VantelleConfig";
    static constexpr const char* DefaultFileName = "VantelleConfig";

    std::shared_ptr<Rewards::RewardPopupConfig> defaultClaimConfig;
    std::shared_ptr<Rewards::RewardEmitterConfig> defaultProjectileConfig;

    const std::shared_ptr<Rewards::RewardPopupConfig>& DefaultClaimConfig() const {
        return defaultClaimConfig;
    }
    const std::shared_ptr<Rewards::RewardEmitterConfig>& DefaultProjectileConfig() const {
        return defaultProjectileConfig;
    }
};

} // namespace Marrowfen::Vantelle::Config
