/*
 * Draws one index from the shared random source and assigns that sprite; a missing renderer or an
 * empty list returns before any number is drawn.
 */
#include "foundation/appkit/Runtime/CoreUtilityToolkit/RandomSpritesInitializer.h"

#include "foundation/appkit/Runtime/CoreUtilityToolkit/RandomUtils.h"

namespace App::CoreUtilityToolkit {

void RandomSpritesInitializer::Start() {
    auto* renderer = spriteRenderer.Get();
    if (renderer == nullptr || sprites.empty())
        return;
    int index = RandomUtils::Source().Next(0, static_cast<int>(sprites.size()));
    renderer->sprite = sprites[static_cast<std::size_t>(index)];
}

} // namespace App::CoreUtilityToolkit
