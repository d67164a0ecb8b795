#pragma once
// Finds, once per run, the usable data directories on an Android device, tried in a fixed
// order, and offers the first as the data directory. Off Android (a bridge that reports no
// Android, the editor, or not playing) no candidate is probed and the data directory is the
// engine's default path.
#include "platform/Services/AndroidBridge/IAndroidBridge.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Marrowfen::Foundation::Files {

class PersistentDataPathSolver {
public:
    struct Environment {
        std::shared_ptr<Platform::Services::AndroidBridge::IAndroidBridge> androidBridge;
        std::string defaultDataPath;
        std::string applicationId;
        bool isEditor = false;
        bool isPlaying = true;
        // The root that absolute candidates are taken under; "/" on a device. Tests point it into
        // a temporary directory.
        std::string root = "/";
    };
    // The engine's: the bridge of this run, its default data path, editor and play flags.
    static Environment DefaultEnvironment();
    // Replaces the environment and forgets every cached list.
    static void SetEnvironment(Environment environment);
    static void ResetCaches();

    static bool IsDirectoryWritable(const std::string& path);
    static std::optional<std::string> GetPersistentDataPath(const std::vector<std::string>& components);
    static std::optional<std::string> GetPersistentDataPath(const std::string& path);

    static const std::vector<std::string>& persistentDataPathsInternal();
    static const std::vector<std::string>& persistentDataPathsExternal();
    static const std::vector<std::string>& persistentDataPaths();
    static std::optional<std::string> persistentDataPath();

private:
    static std::vector<std::string> ComputeInternal();
    static std::vector<std::string> ComputeExternal();
};

} // namespace Marrowfen::Foundation::Files
