// vantelle-host: the UI framework run whole, as a host game would start it. It takes the game's
// flags (--headless, --frames, --screenshot, --screenshot-every, --input, --window, ...).
#include <cstdio>
#include <exception>

#include "app/App.h"
#include "platform/Engine/Resources.h"
#include "tests/host/HostScenes.h"
#include "tests/host/HostServices.h"

int main(int argc, char** argv) {
    Stickwright::App::AppHooks hooks;
    hooks.registerScenes = [] {
        Platform::Engine::Resources::SetRoot(VANTELLE_HOST_RESOURCES);
        VantelleHost::HostServices::Open();
        VantelleHost::RegisterHostScenes();
    };
    hooks.firstScene = "Host";
    int result = 1;
    try {
        result = Stickwright::App::Run(argc, argv, hooks);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vantelle-host: %s\n", e.what());
    }
    VantelleHost::HostServices::Close();
    return result;
}
