#pragma once
// The "GameLifetimeScope" template: the root scope's object, kept across scene loads, with the
// analytics launcher beside it so the back end starts once per run.
#include "platform/Engine/Template.h"

namespace Marrowfen::Stickwright::Scenes {

class GameLifetimeScopeTemplate {
public:
    static Platform::Engine::Template Make();
    // Registers it with the resources under "GameLifetimeScope".
    static void Register();
};

} // namespace Marrowfen::Stickwright::Scenes
