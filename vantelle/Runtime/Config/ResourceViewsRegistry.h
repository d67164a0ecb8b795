#pragma once
// The designer's table of view templates by resource key: icons, projectiles, popups and
// booster views are all looked up here.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine/Template.h"
#include "vantelle/Runtime/Integration/IViewPrefabRegistry.h"

namespace Marrowfen::Vantelle::Config {

struct ResourceViewEntry {
    std::string Key;
    Platform::Engine::Template Prefab;
};

class ResourceViewsRegistry final : public Integration::IViewPrefabRegistry {
public:
    static constexpr const char* MenuPath = "Vantelle/ResourceViewsRegistry";
    static constexpr const char* DefaultFileName = "ResourceViewsRegistry";

    std::vector<ResourceViewEntry> Entries;

    // The first entry whose key equals key exactly; none without one (or with an empty template).
    std::optional<Platform::Engine::Template> GetPrefab(std::string_view key) const override;
};

} // namespace Marrowfen::Vantelle::Config
