#pragma once
// The game's configuration asset, "StickwrightConfig" among the resources.
#include <memory>
#include <string_view>

#include "game/Code/Core/DevUsersBlock.h"
#include "game/Code/Core/GameEditorSettingsBlock.h"
#include "game/Code/Geometry/Utils/SolutionFinderEditorSettingsBlock.h"

namespace Marrowfen::Stickwright::Core {

class StickwrightConfig {
public:
    static constexpr const char* ResourceName = "StickwrightConfig";

    GameEditorSettingsBlock GameEditorSettings;
    Geometry::SolutionFinderEditorSettingsBlock SolutionFinderEditorSettings;
    DevUsersBlock DevUsers;

    // Null for a missing resource, and for an unreadable one (with a warning naming the fault).
    static std::shared_ptr<StickwrightConfig> LoadResource();
    // Null, with the warning, for text that is not a configuration.
    static std::shared_ptr<StickwrightConfig> Parse(std::string_view text);

    template <class V> void Fields(V& v) {
        v("GameEditorSettings", GameEditorSettings);
        v("SolutionFinderEditorSettings", SolutionFinderEditorSettings);
        v("DevUsers", DevUsers);
    }
};

} // namespace Marrowfen::Stickwright::Core
