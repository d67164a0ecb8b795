#pragma once
// Prefs: small settings by key (int, float, string), kept in "prefs.json" in the data directory.
// The file is read on first use; Save writes it to a temporary file and renames it over the old
// one, so a kill leaves the old or the new file whole. The frame loop saves at the end of every
// frame in which a key changed, and Application::Quit saves. A getter with a key of another type,
// or a number outside the getter's type, returns the default.
#include <string>
#include <string_view>

namespace Platform::Engine {

class Prefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Returns false (and logs) when the file cannot be written.
    static bool Save();
    // Saves when a key changed since the last load or save (the frame loop calls it at the end of
    // each frame). After a failed save it waits for the next change instead of failing every frame.
    static bool SaveIfChanged();
    // A key changed since the last load or successful save (Application::Quit saves then).
    static bool HasUnsavedChanges();
    // Drops the keys in memory and reads the file again. A malformed file is logged and ignored.
    static void Load();
    // Forgets the keys in memory without touching the file; the next use reads the file.
    static void ResetForTests();
    static std::string FilePath();
};

} // namespace Platform::Engine
