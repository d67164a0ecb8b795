// The desktop executable. The game's scenes join through game/Scenes/GameScenes.h when it exists
// (it declares Marrowfen::Stickwright::RegisterGameScenes()); until then a test scene runs.
#include "app/App.h"

#ifdef STICKWRIGHT_WITH_GAME_SCENES
#include "game/Scenes/GameScenes.h"
#endif

int main(int argc, char** argv) {
    Stickwright::App::AppHooks hooks;
#ifdef STICKWRIGHT_WITH_GAME_SCENES
    hooks.registerScenes = [] { Marrowfen::Stickwright::RegisterGameScenes(); };
#endif
    hooks.firstScene = "Title";
    return Stickwright::App::Run(argc, argv, hooks);
}
