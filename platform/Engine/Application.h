#pragma once
// The application: editor switch, play mode, quitting and the writable data directory.
#include <filesystem>
#include <string>

namespace Platform::Engine {

class Application {
public:
    // Set by "--editor".
    static bool IsEditor();
    static void SetEditor(bool editor);
    // True in play mode (the default). In edit mode destruction is immediate.
    static bool IsPlaying();
    static void SetPlaying(bool playing);

    // Runs OnApplicationQuit on every live component that woke, saves Prefs and sets the flag the
    // app loop reads. Later calls do nothing.
    static void Quit();
    static bool QuitRequested();

    // $XDG_DATA_HOME/stickwright, else ~/.local/share/stickwright, unless overridden (--data-dir,
    // tests). Created on first use; a failure to create it is logged.
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);
    static void ClearPersistentDataPath();

    static void ResetForTests();
};

} // namespace Platform::Engine
