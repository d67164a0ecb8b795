/*
 * Finds a view template by scanning the entries in order.
 */
#include "vantelle/Runtime/Config/ResourceViewsRegistry.h"

namespace Marrowfen::Vantelle::Config {

std::optional<Platform::Engine::Template> ResourceViewsRegistry::GetPrefab(std::string_view key) const {
    for (const auto& entry : Entries) {
        if (entry.Key != key)
            continue;
        // The first match decides: an empty template here hides a later entry with the same key.
        if (entry.Prefab.IsEmpty())
            return std::nullopt;
        return entry.Prefab;
    }
    return std::nullopt;
}

} // namespace Marrowfen::Vantelle::Config
