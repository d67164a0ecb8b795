/*
 * Joins two JSON text resources into the folder that builds are written to. GetBuildPath first
 * gets the project's root through LoadBuildProperties, then reads the developer's base path, and
 * turns either one's absence into a NotSupportedError.
 */
#include "foundation/appkit/Runtime/BuildPipelines/BuildTools.h"

#include "foundation/appkit/Runtime/BuildPipelines/NotSupportedError.h"
#include "foundation/files/JsonFiles.h"
#include "platform/Core/Log.h"
#include "platform/Engine/Resources.h"

namespace BuildPipelines {

using Marrowfen::Foundation::Files::JsonFiles;
using Marrowfen::Pebblerun::App::BuildProperties;
using Marrowfen::Pebblerun::App::BuildPropertiesJson;

std::optional<BuildProperties> BuildTools::LoadBuildProperties() {
    auto text = Platform::Engine::Resources::LoadText(PropertiesResource);
    if (!text) {
        Platform::Log::Error("BuildProperties not found in Resources folder (create it via "
                             "Create->BuildPipelines/BuildProperties)");
        return std::nullopt;
    }
    // A JSON object without "root" still loads and keeps the default "PR".
    return JsonFiles::LoadAndDeserializeFromAsset<BuildProperties>(text);
}

std::string BuildTools::GetBuildPath() {
    auto properties = LoadBuildProperties();
    if (!properties)
        throw NotSupportedError("App properties not found");
    auto text = Platform::Engine::Resources::LoadText(UserPrefsResource);
    auto prefs = JsonFiles::LoadAndDeserializeFromAsset<BuildPropertiesJson>(text);
    if (!prefs)
        throw NotSupportedError(std::string("User prefs not found: ") + UserPrefsResource);
    // Nothing is put between the two parts, so the base path must end in its own separator:
    // "/builds/" and "PR" give "/builds/PR/".
    return prefs->path + properties->root + "/";
}

} // namespace BuildPipelines
