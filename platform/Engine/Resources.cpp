/*
 * Finds asset files below one root directory and keeps a registry of templates; the two share a
 * state object but don't depend on each other. A file request goes from LoadText or LoadBytes
 * through Find, which checks the name, asks Root for the directory and tries extensions in order.
 * Root searches once and remembers the result, failure included, while an override set with
 * SetRoot wins over it.
 */
#include "platform/Engine/Resources.h"

#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "platform/Core/Log.h"
#include "platform/Core/TextFiles.h"

namespace Platform::Engine {

namespace fs = std::filesystem;

namespace {
// A foundRoot holding an empty path means the search ran and failed; nullopt means it has not run
// yet. std::less<> lets the map be searched with a string_view without building a string.
struct State {
    std::optional<fs::path> overrideRoot;
    std::optional<fs::path> foundRoot;
    std::map<std::string, Template, std::less<>> templates;
};
State& S() {
    static State state;
    return state;
}

// From /a/bin this tries /a/bin/game/Resources, /a/game/Resources, then /game/Resources. The
// parent of / is / itself, which ends the walk; a relative path ends it by becoming empty.
std::optional<fs::path> SearchUp(fs::path dir) {
    std::error_code ec;
    while (!dir.empty()) {
        fs::path candidate = dir / "game" / "Resources";
        if (fs::is_directory(candidate, ec))
            return candidate;
        fs::path parent = dir.parent_path();
        if (parent == dir)
            break;
        dir = parent;
    }
    return std::nullopt;
}

// Names are relative paths inside the root; anything that could step outside it is refused.
bool IsSafeName(std::string_view name) {
    if (name.empty())
        return false;
    fs::path p{std::string(name)};
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory())
        return false;
    // Whole parts are compared, so "a/../b" is refused even though it stays inside the root, while
    // "a..b" passes.
    for (const auto& part : p)
        if (part == "..")
            return false;
    return true;
}
} // namespace

fs::path Resources::Root() {
    if (S().overrideRoot)
        return *S().overrideRoot;
    if (!S().foundRoot) {
        std::error_code ec;
        // Where this link can't be read, ec is set and the search starts from the working
        // directory instead.
        fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        std::optional<fs::path> found;
        if (!ec)
            found = SearchUp(exe.parent_path());
        if (!found)
            found = SearchUp(fs::current_path(ec));
#ifdef SW_BUILT_RESOURCES
        // A build tree outside the source tree still finds the sources it was built from.
        if (!found && fs::is_directory(SW_BUILT_RESOURCES, ec))
            found = fs::path(SW_BUILT_RESOURCES);
#endif
        if (!found) {
            // Storing an empty path makes the search and this warning happen once; Find takes an
            // empty root as nothing found.
            Log::Warning("Resources: no game/Resources folder found near the executable");
            found = fs::path{};
        }
        S().foundRoot = found;
    }
    return *S().foundRoot;
}

void Resources::SetRoot(fs::path root) {
    S().overrideRoot = std::move(root);
}

// The searched root stays cached, so Root goes back to it without looking at the disk again.
void Resources::ClearRoot() {
    S().overrideRoot.reset();
}

std::optional<fs::path> Resources::Find(std::string_view name) {
    return Find(name, {".json", ".txt", ""});
}

std::optional<fs::path> Resources::Find(std::string_view name, const std::vector<std::string>& extensions) {
    if (!IsSafeName(name)) {
        Log::Warning("Resources: refused the asset name '" + std::string(name) + "'");
        return std::nullopt;
    }
    fs::path root = Root();
    if (root.empty())
        return std::nullopt;
    std::error_code ec;
    for (const auto& ext : extensions) {
        // The extension is appended, not replaced: "map.v2" with ".json" looks for "map.v2.json".
        // A directory of that name doesn't count as a match.
        fs::path candidate = root / (std::string(name) + ext);
        if (fs::is_regular_file(candidate, ec))
            return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    auto path = Find(name);
    if (!path)
        return std::nullopt;
    std::string reason;
    auto text = TextFiles::Read(*path, &reason);
    if (!text)
        Log::Warning("Resources: cannot read '" + path->string() + "': " + reason);
    return text;
}

std::optional<std::vector<unsigned char>> Resources::LoadBytes(std::string_view name,
                                                               const std::vector<std::string>& extensions) {
    auto path = Find(name, extensions);
    if (!path)
        return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        Log::Warning("Resources: cannot read '" + path->string() + "'");
        return std::nullopt;
    }
    // An empty file gives an empty vector, not nullopt.
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Resources::RegisterTemplate(std::string name, Template source) {
    if (source.name.empty())
        source.name = name;
    S().templates[std::move(name)] = std::move(source);
}

void Resources::RegisterTemplate(Template source) {
    // Copied first, because source is moved from in the same call.
    std::string name = source.name;
    RegisterTemplate(std::move(name), std::move(source));
}

std::optional<Template> Resources::LoadTemplate(std::string_view name) {
    auto it = S().templates.find(name);
    if (it == S().templates.end())
        return std::nullopt;
    // A copy, so the caller may change it without touching the registry.
    return it->second;
}

bool Resources::HasTemplate(std::string_view name) {
    return S().templates.find(name) != S().templates.end();
}

void Resources::UnregisterTemplate(std::string_view name) {
    auto it = S().templates.find(name);
    if (it != S().templates.end())
        S().templates.erase(it);
}

void Resources::ClearTemplates() {
    S().templates.clear();
}

} // namespace Platform::Engine
