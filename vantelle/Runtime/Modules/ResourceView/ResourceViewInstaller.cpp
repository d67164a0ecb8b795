/*
 * Hands a scope the shared view prefab registry and, if there is one, the resource view config.
 */
#include "vantelle/Runtime/Modules/ResourceView/ResourceViewInstaller.h"

#include "platform/Core/Errors.h"
#include "platform/DI/ScopeBuilder.h"
#include "vantelle/Runtime/Config/ResourceViewConfig.h"
#include "vantelle/Runtime/Integration/IViewPrefabRegistry.h"

namespace Marrowfen::Vantelle::ResourceView {

ResourceViewInstaller::ResourceViewInstaller(
    std::shared_ptr<Config::ResourceViewConfig> config,
    std::shared_ptr<Integration::IViewPrefabRegistry> resourceViewsRegistry)
    : prefabRegistry_(std::move(resourceViewsRegistry)), config_(std::move(config)) {
    // Tests the member because the parameter has already been moved from and would be null here.
    if (!prefabRegistry_)
        throw Platform::ArgumentNullError("resourceViewsRegistry");
}

void ResourceViewInstaller::Install(Platform::DI::ScopeBuilder& builder) {
    builder.RegisterInstance(prefabRegistry_).As<Integration::IViewPrefabRegistry>();
    // A null config adds no registration instead of registering a null instance.
    if (config_)
        builder.RegisterInstance(config_);
}

} // namespace Marrowfen::Vantelle::ResourceView
