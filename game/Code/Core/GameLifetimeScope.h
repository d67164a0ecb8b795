#pragma once
// The root scope: the services that live for the whole run. Its object comes from the
// "GameLifetimeScope" template and survives scene loads.
#include <memory>

#include "game/Code/Core/StickwrightConfig.h"
#include "platform/DI/ContainerScope.h"

namespace Marrowfen::Stickwright::Core {

class GameLifetimeScope : public Platform::DI::ContainerScope {
public:
    static constexpr const char* TemplateName = "GameLifetimeScope";

    // Set with the template; when empty, the "StickwrightConfig" resource, else the defaults.
    std::shared_ptr<StickwrightConfig> stickwrightConfig;

protected:
    void Configure(Platform::DI::ScopeBuilder& builder) override;
};

} // namespace Marrowfen::Stickwright::Core
