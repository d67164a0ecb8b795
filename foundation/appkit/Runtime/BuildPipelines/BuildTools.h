#pragma once
// Where a developer's builds go: the per-developer base path ("Dropbox.userprefs") followed by the
// project's build root ("BuildProperties").
#include <optional>
#include <string>

#include "foundation/appkit/Runtime/BuildPipelines/BuildRecords.h"

namespace BuildPipelines {

class BuildTools {
public:
    static constexpr const char* PropertiesResource = "BuildProperties";
    static constexpr const char* UserPrefsResource = "Dropbox.userprefs";

    // None, with the error logged, when the resource is missing or unreadable.
    static std::optional<Marrowfen::Pebblerun::App::BuildProperties> LoadBuildProperties();
    // Throws NotSupportedError when either resource is missing or unreadable.
    static std::string GetBuildPath();
};

} // namespace BuildPipelines
