#pragma once
// ScrollViewPrefabsRegistry: a designer asset mapping row type keys to row templates. It checks
// all its entries the first time it is asked, and serves as a list's template provider. An asset
// outlives the lists and binders that use it.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"
#include "vantelle/Runtime/Modules/ScrollView/IScrollViewPrefabProvider.h"

namespace Marrowfen::Vantelle::ScrollView {

class ScrollViewPrefabsRegistry : public IScrollViewPrefabProvider {
public:
    // Asset menu path and default file name of the asset.
    static constexpr const char* MenuPath = "Vantelle/ScrollView/ScrollViewPrefabsRegistry";
    static constexpr const char* DefaultFileName = "ScrollViewPrefabsRegistry";

    struct Entry {
        std::string Key;
        Platform::Engine::Ref<Platform::Engine::SceneObject> Prefab;
    };

    // Set by the designer; an empty optional is an entry left blank.
    std::vector<std::optional<Entry>> entries;

    const std::vector<std::optional<Entry>>& Entries() const { return entries; }

    Platform::Engine::Ref<Platform::Engine::SceneObject> GetPrefab(const std::string& typeKey) override;
    // Rebuilds the map now, failing at the first bad entry.
    void ValidateOrThrow();
    // After an edit of the entries: the map is built again at the next lookup.
    void OnValidate() { isCacheBuilt_ = false; }

private:
    void EnsureCache();

    std::unordered_map<std::string, Platform::Engine::Ref<Platform::Engine::SceneObject>> prefabsByKey_;
    bool isCacheBuilt_ = false;
};

} // namespace Marrowfen::Vantelle::ScrollView
