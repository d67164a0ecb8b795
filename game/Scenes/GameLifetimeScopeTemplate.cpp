/*
 * Makes and registers the template of the root scope's object, whose builder adds three components
 * in a fixed order.
 */
#include "game/Scenes/GameLifetimeScopeTemplate.h"

#include "foundation/appkit/Runtime/XSceneSingleton/DontDestroyOnLoadSingleton.h"
#include "game/Code/Core/Firebase/FirebaseLauncher.h"
#include "game/Code/Core/GameLifetimeScope.h"
#include "platform/Engine/Resources.h"

namespace Marrowfen::Stickwright::Scenes {

Platform::Engine::Template GameLifetimeScopeTemplate::Make() {
    return Platform::Engine::Template{
        Core::GameLifetimeScope::TemplateName, [](Platform::Engine::SceneObject& root) {
            // First, so the object has left the scene before the scope builds.
            root.AddComponent<::App::DontDestroyOnLoadSingleton>(Core::GameLifetimeScope::TemplateName);
            // The singleton above and the template share TemplateName, so the name has one source.
            root.AddComponent<Core::GameLifetimeScope>();
            root.AddComponent<Core::Firebase::FirebaseLauncher>();
        }};
}

// RegisterGameScenes calls this before it registers the scenes, so the template is known by the
// time a scene loads.
void GameLifetimeScopeTemplate::Register() {
    Platform::Engine::Resources::RegisterTemplate(Make());
}

} // namespace Marrowfen::Stickwright::Scenes
