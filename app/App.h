#pragma once
// The desktop run: a window (or an offscreen target), the frame loop, scripted input,
// screenshots. The game registers its scenes through the hooks and names the first one.
#include <functional>
#include <string>

#include "app/AppOptions.h"

namespace Stickwright::App {

struct AppHooks {
    // Registers the game's scenes with the scene manager; none runs the built-in test scene.
    std::function<void()> registerScenes;
    std::string firstScene = "Title";
};

// The options of the current run (the language the player asked for, among others).
const AppOptions& CurrentOptions();

int Run(int argc, char** argv, const AppHooks& hooks);

} // namespace Stickwright::App
