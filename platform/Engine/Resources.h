#pragma once
// Resources: assets by name from game/Resources, and templates by name from a registry.
// Names are paths under the root without extension ("puzzles/puzzle-1"). A missing name gives
// nothing; nothing here throws for a missing or unreadable asset.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine/Template.h"

namespace Platform::Engine {

class Resources {
public:
    // The root: the override if one is set, else the first game/Resources found walking up from
    // the executable's directory (then from the working directory).
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);
    static void ClearRoot();

    // The file for name, trying ".json", ".txt", then the name as given.
    static std::optional<std::filesystem::path> Find(std::string_view name);
    // The file for name with one of the given extensions (each with its dot), in order.
    static std::optional<std::filesystem::path> Find(std::string_view name,
                                                     const std::vector<std::string>& extensions);
    // The asset's text as UTF-8 (its byte-order mark, if any, gives the encoding); none, with a
    // warning, for an unreadable file or one past TextFiles::MaxBytes.
    static std::optional<std::string> LoadText(std::string_view name);
    static std::optional<std::vector<unsigned char>> LoadBytes(std::string_view name,
                                                               const std::vector<std::string>& extensions);
    static bool Exists(std::string_view name) { return Find(name).has_value(); }

    // Templates. Registering a name again replaces it.
    static void RegisterTemplate(std::string name, Template source);
    static void RegisterTemplate(Template source);
    static std::optional<Template> LoadTemplate(std::string_view name);
    static bool HasTemplate(std::string_view name);
    static void UnregisterTemplate(std::string_view name);
    static void ClearTemplates();
};

} // namespace Platform::Engine
