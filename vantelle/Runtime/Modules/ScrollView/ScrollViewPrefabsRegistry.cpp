/*
 * Finds row templates by trimmed key in a map that is built from the designer's entries on demand.
 * A lookup builds the map if the built flag is off, and the build checks the entries in order and
 * throws at the first bad one. Validation and edits work by clearing that same flag.
 */
#include "vantelle/Runtime/Modules/ScrollView/ScrollViewPrefabsRegistry.h"

#include "platform/Core/Errors.h"
#include "vantelle/Runtime/Modules/ScrollView/TextTrim.h"

namespace Marrowfen::Vantelle::ScrollView {

using Platform::InvalidOperationError;

Platform::Engine::Ref<Platform::Engine::SceneObject>
ScrollViewPrefabsRegistry::GetPrefab(const std::string& typeKey) {
    // A blank key returns before the map is built, so this path reports no bad entry.
    if (Detail::IsBlank(typeKey))
        return {};
    EnsureCache();
    auto it = prefabsByKey_.find(Detail::Trim(typeKey));
    return it == prefabsByKey_.end() ? Platform::Engine::Ref<Platform::Engine::SceneObject>() : it->second;
}

void ScrollViewPrefabsRegistry::ValidateOrThrow() {
    isCacheBuilt_ = false;
    EnsureCache();
}

void ScrollViewPrefabsRegistry::EnsureCache() {
    if (isCacheBuilt_)
        return;
    // The flag is set only after the last entry passes, so a failed build leaves a partial map;
    // clearing it lets the next call start over.
    prefabsByKey_.clear();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto& entry = entries[index];
        if (!entry)
            throw InvalidOperationError("ScrollViewPrefabsRegistry contains a null entry at index " +
                                        std::to_string(index) + ".");
        if (Detail::IsBlank(entry->Key))
            throw InvalidOperationError("ScrollViewPrefabsRegistry contains an empty key at index " +
                                        std::to_string(index) + ".");
        if (!entry->Prefab)
            throw InvalidOperationError("ScrollViewPrefabsRegistry has no prefab for key '" + entry->Key +
                                        "'.");
        if (entry->Prefab->GetUIRect() == nullptr)
            throw InvalidOperationError("Scroll view prefab for key '" + entry->Key +
                                        "' must have a UIRect.");
        // Duplicates are judged after trimming, so "row" and " row " collide.
        std::string key = Detail::Trim(entry->Key);
        if (prefabsByKey_.contains(key))
            throw InvalidOperationError("Duplicate scroll view prefab key '" + key + "'.");
        prefabsByKey_.emplace(std::move(key), entry->Prefab);
    }
    isCacheBuilt_ = true;
}

} // namespace Marrowfen::Vantelle::ScrollView
