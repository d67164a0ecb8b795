#pragma once
// Placed in every scene of the game: makes sure the root scope exists before the scene's own
// scope builds. The first scene instantiates the "GameLifetimeScope" template; later scenes find
// the surviving root and make none.
#include "platform/Engine/Component.h"

namespace Marrowfen::Stickwright::Core {

class InitGameLifetimeScope : public Platform::Engine::Component {
public:
    void Awake() override;
};

} // namespace Marrowfen::Stickwright::Core
