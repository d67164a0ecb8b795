/*
 * Holds the designer's settings for showing resources: the chest icon key, an optional popover
 * template and the layer root it opens under, each read through an accessor.
 */
#pragma once
#include <optional>
#include <string>

#include "platform/Engine/Template.h"
#include "vantelle/Runtime/Config/ResourceViewPopoverRoot.h"

namespace Marrowfen::Vantelle::Config {

class ResourceViewConfig {
public:
    static constexpr const char* MenuPath = "Vantelle/ResourceViewConfig";
    static constexpr const char* DefaultFileName = "ResourceViewConfig";
    static constexpr const char* DefaultChestIconKey = "chest";

    std::string chestIconKey = DefaultChestIconKey;
    // A template whose root carries a RewardPreviewPopover.
    std::optional<Platform::Engine::Template> rewardPreviewPopoverPrefab;
    ResourceViewPopoverRoot rewardPreviewPopoverRoot = ResourceViewPopoverRoot::PopoversRoot;

    // The reference points into this object unless the field is empty, so do not keep it past the
    // config's life.
    const std::string& ChestIconKey() const;
    const std::optional<Platform::Engine::Template>& RewardPreviewPopoverPrefab() const {
        return rewardPreviewPopoverPrefab;
    }
    ResourceViewPopoverRoot RewardPreviewPopoverRoot() const { return rewardPreviewPopoverRoot; }
};

} // namespace Marrowfen::Vantelle::Config
