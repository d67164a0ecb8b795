/*
 * Creates the root scope on demand: an existing one ends the call, otherwise the template is
 * loaded and instantiated.
 */
#include "game/Code/Core/InitGameLifetimeScope.h"

#include "game/Code/Core/GameLifetimeScope.h"
#include "platform/Core/Errors.h"
#include "platform/Engine/Resources.h"
#include "platform/Engine/Template.h"

namespace Marrowfen::Stickwright::Core {

void InitGameLifetimeScope::Awake() {
    if (Platform::Engine::FindObjectOfType<GameLifetimeScope>(true) != nullptr)
        return;
    // A missing template throws here, so the scene does not go on silently without its root
    // services.
    auto source = Platform::Engine::Resources::LoadTemplate(GameLifetimeScope::TemplateName);
    if (!source)
        throw Platform::InvalidOperationError(std::string("[InitGameLifetimeScope] no \"") +
                                              GameLifetimeScope::TemplateName + "\" template");
    Platform::Engine::Instantiate(*source);
}

} // namespace Marrowfen::Stickwright::Core
