/*
 * Walks an object's components and destroys those that are not on a fixed list of engine kinds,
 * leaving something that can be shown but runs no game behaviour.
 */
#include "foundation/appkit/Runtime/CoreUtilityToolkit/Components.h"

#include "platform/Audio/AudioSource.h"
#include "platform/Render/BoxCollider2D.h"
#include "platform/Render/Camera.h"
#include "platform/Render/SpriteRenderer.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Graphic.h"

namespace App::CoreUtilityToolkit {

namespace {
// The casts also accept subclasses, so a game script derived from a listed kind, such as a custom
// Graphic, is kept. A kind that display copies need must be added here, or stripping removes it.
bool IsEngineKind(Platform::Engine::Component& c) {
    return dynamic_cast<Platform::Render::SpriteRenderer*>(&c) || dynamic_cast<Platform::UI::Graphic*>(&c) ||
           dynamic_cast<Platform::UI::Canvas*>(&c) || dynamic_cast<Platform::Render::Camera*>(&c) ||
           dynamic_cast<Platform::Render::BoxCollider2D*>(&c) ||
           dynamic_cast<Platform::Audio::AudioSource*>(&c);
}
} // namespace

void Components::StripAllGameScripts(Platform::Engine::SceneObject& object) {
    for (auto* component : object.GetComponentsInChildren<Platform::Engine::Component>())
        if (!IsEngineKind(*component))
            Platform::Engine::Destroy(component);
}

} // namespace App::CoreUtilityToolkit
