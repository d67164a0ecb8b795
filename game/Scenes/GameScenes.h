#pragma once
// The game's scenes and named templates, registered with the engine before the first scene loads.

namespace Marrowfen::Stickwright {

// Registers the scenes "Title" and "Board" and the templates "GameLifetimeScope" and "AdsNode".
void RegisterGameScenes();

} // namespace Marrowfen::Stickwright
