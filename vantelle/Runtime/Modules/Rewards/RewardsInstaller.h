#pragma once
// Registers the reward presentation: target registry, delivery reservations, overlay spawner,
// projectile emitter, popup animator and grant flow, each one shared instance. The emitter and
// popup settings are the given ones, else the configuration's, else the code defaults.
#include <memory>

#include "platform/DI/ServiceInstaller.h"

namespace Marrowfen::Vantelle::Config {
class VantelleConfig;
}

namespace Marrowfen::Vantelle::Rewards {

class IRewardEmitterConfig;
class IRewardPopupConfig;

class RewardsInstaller final : public Platform::DI::ServiceInstaller {
public:
    // Without the target registry the host registers its own IRewardTargetLocator (and an
    // IRewardTargetRegistry for the scene targets).
    explicit RewardsInstaller(std::shared_ptr<Config::VantelleConfig> config = nullptr,
                              std::shared_ptr<IRewardEmitterConfig> emitterConfig = nullptr,
                              std::shared_ptr<IRewardPopupConfig> popupConfig = nullptr,
                              bool registerTargetRegistry = true, bool registerGrantFlow = true);

    void Install(Platform::DI::ScopeBuilder& builder) override;

private:
    std::shared_ptr<Config::VantelleConfig> config_;
    std::shared_ptr<IRewardEmitterConfig> emitterConfig_;
    std::shared_ptr<IRewardPopupConfig> popupConfig_;
    bool registerTargetRegistry_;
    bool registerGrantFlow_;
};

} // namespace Marrowfen::Vantelle::Rewards
