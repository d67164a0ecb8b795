#include "platform/Engine/Application.h"

#include <cstdlib>
#include <exception>
#include <optional>
#include <system_error>

#include "platform/Core/Log.h"
#include "platform/Engine/Detail/World.h"
#include "platform/Engine/Prefs.h"

namespace Platform::Engine {

namespace fs = std::filesystem;

namespace {
struct State {
    bool editor = false;
    bool playing = true;
    bool quitRequested = false;
    std::optional<fs::path> dataOverride;
};
State& S() {
    static State state;
    return state;
}

fs::path DefaultDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && *xdg != '\0' && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "stickwright";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0')
        return fs::path(home) / ".local" / "share" / "stickwright";
    std::error_code ec;
    return fs::temp_directory_path(ec) / "stickwright";
}
} // namespace

bool Application::IsEditor() {
    return S().editor;
}
void Application::SetEditor(bool editor) {
    S().editor = editor;
}
bool Application::IsPlaying() {
    return S().playing;
}
void Application::SetPlaying(bool playing) {
    S().playing = playing;
}

void Application::Quit() {
    if (S().quitRequested)
        return;
    S().quitRequested = true;
    auto& world = Detail::World::Get();
    const std::size_t count = world.Components().size();
    for (std::size_t i = 0; i < count && i < world.Components().size(); ++i) {
        Component* c = world.Components()[i];
        if (c != nullptr && !c->IsDestroyed() && c->awoken_)
            Detail::Guarded(*c, "OnApplicationQuit", &Component::OnApplicationQuit);
    }
    if (Prefs::HasUnsavedChanges())
        Prefs::Save();
}

bool Application::QuitRequested() {
    return S().quitRequested;
}

fs::path Application::PersistentDataPath() {
    fs::path path = S().dataOverride ? *S().dataOverride : DefaultDataPath();
    std::error_code ec;
    if (!fs::is_directory(path, ec)) {
        fs::create_directories(path, ec);
        if (ec)
            Log::Error("Application: cannot create the data directory '" + path.string() +
                       "': " + ec.message());
    }
    return path;
}

void Application::SetPersistentDataPath(fs::path path) {
    S().dataOverride = std::move(path);
}
void Application::ClearPersistentDataPath() {
    S().dataOverride.reset();
}

void Application::ResetForTests() {
    S() = State{};
}

} // namespace Platform::Engine
