#pragma once
// Gives a sprite renderer one of its sprites, picked at random, when it starts.
#include <memory>
#include <vector>

#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Render/SpriteRenderer.h"

namespace App::CoreUtilityToolkit {

class RandomSpritesInitializer : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Platform::Render::SpriteRenderer> spriteRenderer;
    std::vector<std::shared_ptr<const Platform::Render::Sprite>> sprites;

    // An empty list leaves the sprite as it is.
    void Start() override;
};

} // namespace App::CoreUtilityToolkit
