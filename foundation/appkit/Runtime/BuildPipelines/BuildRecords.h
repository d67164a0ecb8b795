#pragma once
// The records of the build tooling: the project's build root, a developer's base path, and build
// metadata.
#include <string>

#include <nlohmann/json.hpp>

namespace Marrowfen::Pebblerun::App {

// The project-wide asset "BuildProperties".
struct BuildProperties {
    std::string root = "PR";
};

// A developer's "Dropbox.userprefs".
struct BuildPropertiesJson {
    std::string path;
};

struct BuildValues {
    std::string appName;
    int versionCode = 0;
    std::string version;
};

struct LevelsIndex {
    int puzzlesInResources = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BuildProperties, root)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BuildPropertiesJson, path)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BuildValues, appName, versionCode, version)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelsIndex, puzzlesInResources)

} // namespace Marrowfen::Pebblerun::App
