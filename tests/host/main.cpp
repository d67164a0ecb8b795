// vantelle-host: the UI framework run whole, as a host game would start it. It takes the game's
// flags (--headless, --frames, --screenshot, --screenshot-every, --input, --window, ...).
#include "app/App.h"
#include "tests/host/HostScenes.h"
#include "tests/host/HostServices.h"

int main(int argc, char** argv) {
    Stickwright::App::AppHooks hooks;
    hooks.registerScenes = [] {
        VantelleHost::HostServices::Open();
        VantelleHost::RegisterHostScenes();
    };
    hooks.firstScene = "Host";
    const int result = Stickwright::App::Run(argc, argv, hooks);
    VantelleHost::HostServices::Close();
    return result;
}
