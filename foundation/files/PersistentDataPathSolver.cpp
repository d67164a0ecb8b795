/*
 * Works out which directories the app can write its data to and remembers the answer in one shared
 * State. On a device the internal candidates come first, then the external ones, then the engine's
 * default path. Candidates are probed by writing a file, and the first survivor is what
 * persistentDataPath returns. SetEnvironment and ResetCaches clear the lists, so the next query
 * works them out again.
 */
#include "foundation/files/PersistentDataPathSolver.h"

#include "foundation/files/AndroidPersistentDataPathUtils.h"
#include "platform/Core/Log.h"
#include "platform/Engine/Application.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace Marrowfen::Foundation::Files {

namespace fs = std::filesystem;

namespace {

// An empty optional means not worked out yet, which differs from a list that was worked out and
// came out empty.
struct State {
    std::optional<PersistentDataPathSolver::Environment> environment;
    std::optional<std::vector<std::string>> internal;
    std::optional<std::vector<std::string>> external;
    std::optional<std::vector<std::string>> combined;
};

State& Shared() {
    static State state;
    return state;
}

// Filled from the engine at the first query unless SetEnvironment came first, then kept until
// ResetCaches.
const PersistentDataPathSolver::Environment& Env() {
    auto& state = Shared();
    if (!state.environment)
        state.environment = PersistentDataPathSolver::DefaultEnvironment();
    return *state.environment;
}

// The Android candidates are probed only where the bridge reports Android: on a desktop they are
// ordinary folders under "/" that would take the save away from the prefs and the log.
bool OnDevice() {
    const auto& env = Env();
    return !env.isEditor && env.isPlaying && env.androidBridge && env.androidBridge->IsAndroid();
}

std::string RandomFileName() {
    static std::mt19937_64 random{std::random_device{}()};
    std::ostringstream out;
    out << std::hex << random() << ".tmp";
    return out.str();
}

// Joins the components with slashes: root "/" with {"data", "data"} gives "/data/data", and root
// "/tmp/t" gives "/tmp/t/data/data".
std::string UnderRoot(const std::vector<std::string>& components) {
    std::string path = Env().root;
    for (const auto& c : components) {
        if (path.empty() || path.back() != '/')
            path += '/';
        path += c;
    }
    return path;
}

} // namespace

PersistentDataPathSolver::Environment PersistentDataPathSolver::DefaultEnvironment() {
    Environment env;
    env.androidBridge = Platform::Services::AndroidBridge::Current();
    env.defaultDataPath = Platform::Engine::Application::PersistentDataPath().string();
    env.applicationId = "com.marrowfen.stickwright";
    env.isEditor = Platform::Engine::Application::IsEditor();
    env.isPlaying = Platform::Engine::Application::IsPlaying();
    return env;
}

void PersistentDataPathSolver::SetEnvironment(Environment environment) {
    // The reset comes first because it wipes the environment as well as the lists.
    ResetCaches();
    Shared().environment = std::move(environment);
}

// Called alone, this also drops an environment that was set, so the next query takes the engine's
// defaults again.
void PersistentDataPathSolver::ResetCaches() {
    auto& state = Shared();
    state = State{};
}

// Tests write access by creating and deleting a randomly named file, so a directory where the file
// cannot be deleted counts as not writable.
bool PersistentDataPathSolver::IsDirectoryWritable(const std::string& path) {
    try {
        std::error_code error;
        if (!fs::is_directory(path, error))
            return false;
        const fs::path probe = fs::path(path) / RandomFileName();
        {
            // The inner scope closes the stream before the probe is removed.
            std::ofstream file(probe);
            if (!file)
                return false;
        }
        return fs::remove(probe, error) && !error;
    } catch (...) {
        return false;
    }
}

// Returns the path only if it is a writable directory. It creates at most the last level: for
// "/a/b/files" the folder "/a/b" must exist already. Failures that throw, such as a refused
// create, are logged and give none.
std::optional<std::string> PersistentDataPathSolver::GetPersistentDataPath(const std::string& path) {
    try {
        const fs::path candidate(path);
        if (!fs::is_directory(candidate.parent_path()))
            return std::nullopt;
        if (!fs::exists(candidate)) {
            Platform::Log::Info("creating directory: " + path);
            fs::create_directory(candidate);
        }
        if (IsDirectoryWritable(path))
            return path;
        Platform::Log::Warning("persistent data path not writable: " + path);
        return std::nullopt;
    } catch (const std::exception& e) {
        Platform::Log::Error(e.what());
        return std::nullopt;
    }
}

std::optional<std::string>
PersistentDataPathSolver::GetPersistentDataPath(const std::vector<std::string>& components) {
    try {
        return GetPersistentDataPath(UnderRoot(components));
    } catch (const std::exception& e) {
        Platform::Log::Error(e.what());
        return std::nullopt;
    }
}

// The order of the add calls is the order of preference. A candidate that fails the probe gives
// none and is skipped.
std::vector<std::string> PersistentDataPathSolver::ComputeInternal() {
    const auto& env = Env();
    std::vector<std::string> list;
    auto add = [&](const std::optional<std::string>& p) {
        if (p && !p->empty())
            list.push_back(*p);
    };
    // Needs a bridge: CachedPaths runs this only after OnDevice has found one.
    const auto fromAndroid =
        AndroidPersistentDataPathUtils::GetInternalDataPath(*env.androidBridge, env.isEditor);
    if (!fromAndroid.empty())
        add(GetPersistentDataPath(fromAndroid));
    add(GetPersistentDataPath({"storage", "emulated", "0", "Android", "data", env.applicationId, "files"}));
    add(GetPersistentDataPath({"data", "data", env.applicationId, "files"}));
    return list;
}

std::vector<std::string> PersistentDataPathSolver::ComputeExternal() {
    const auto& env = Env();
    std::vector<std::string> list;
    auto add = [&](const std::optional<std::string>& p) {
        if (p && !p->empty())
            list.push_back(*p);
    };
    const auto fromAndroid =
        AndroidPersistentDataPathUtils::GetExternalDataPath(*env.androidBridge, env.isEditor);
    if (!fromAndroid.empty())
        add(GetPersistentDataPath(fromAndroid));
    add(GetPersistentDataPath({"storage", "sdcard0", "Android", "data", env.applicationId, "files"}));
    add(GetPersistentDataPath({"storage", "sdcard1", "Android", "data", env.applicationId, "files"}));
    add(GetPersistentDataPath({"mnt", "sdcard", "Android", "data", env.applicationId, "files"}));
    return list;
}

namespace {

// Off a device there is one path, the default; on one, the list is worked out once and kept.
template <class Compute>
const std::vector<std::string>& CachedPaths(std::optional<std::vector<std::string>>& cache, Compute compute) {
    // Each Compute type gets its own buffer, so the internal and external lists do not overwrite
    // each other; the next such call on the same thread refills it.
    static thread_local std::vector<std::string> uncached;
    if (!OnDevice()) {
        uncached = {Env().defaultDataPath};
        return uncached;
    }
    if (!cache)
        cache = compute();
    return *cache;
}

} // namespace

const std::vector<std::string>& PersistentDataPathSolver::persistentDataPathsInternal() {
    return CachedPaths(Shared().internal, [] { return ComputeInternal(); });
}

const std::vector<std::string>& PersistentDataPathSolver::persistentDataPathsExternal() {
    return CachedPaths(Shared().external, [] { return ComputeExternal(); });
}

const std::vector<std::string>& PersistentDataPathSolver::persistentDataPaths() {
    auto& state = Shared();
    if (!state.combined) {
        // Copied, because the external paths are appended and the cached internal list must stay
        // as it is.
        std::vector<std::string> list = persistentDataPathsInternal();
        const auto& external = persistentDataPathsExternal();
        list.insert(list.end(), external.begin(), external.end());
        const auto& fallback = Env().defaultDataPath;
        // Off a device a default path is already in the list and is taken without a write probe;
        // on one it is added last, and only if writable.
        if (!fallback.empty() && std::find(list.begin(), list.end(), fallback) == list.end() &&
            IsDirectoryWritable(fallback))
            list.push_back(fallback);
        // With an empty default path off a device, the list holds two empty strings here; dropping
        // them leaves it empty, and persistentDataPath returns none.
        list.erase(std::remove(list.begin(), list.end(), std::string()), list.end());
        state.combined = std::move(list);
    }
    return *state.combined;
}

std::optional<std::string> PersistentDataPathSolver::persistentDataPath() {
    const auto& list = persistentDataPaths();
    if (list.empty())
        return std::nullopt;
    return list.front();
}

} // namespace Marrowfen::Foundation::Files
