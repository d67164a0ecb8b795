#pragma once
// Registers the resource views' template registry and, when given, their configuration.
#include <memory>

#include "platform/DI/ServiceInstaller.h"

namespace Marrowfen::Vantelle::Integration {
class IViewPrefabRegistry;
}
namespace Marrowfen::Vantelle::Config {
class ResourceViewConfig;
}

namespace Marrowfen::Vantelle::ResourceView {

class ResourceViewInstaller final : public Platform::DI::ServiceInstaller {
public:
    // Throws ArgumentNullError("resourceViewsRegistry") without a registry; the config may be null.
    ResourceViewInstaller(std::shared_ptr<Config::ResourceViewConfig> config,
                          std::shared_ptr<Integration::IViewPrefabRegistry> resourceViewsRegistry);

    void Install(Platform::DI::ScopeBuilder& builder) override;

private:
    std::shared_ptr<Integration::IViewPrefabRegistry> prefabRegistry_;
    std::shared_ptr<Config::ResourceViewConfig> config_;
};

} // namespace Marrowfen::Vantelle::ResourceView
