#pragma once
#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"

namespace Platform::Engine {
class UIRect;
}

namespace Marrowfen::Vantelle::ResourceView {

// Fits an icon into its own rect, centred, upscaling at most by maxUpscale.
class ResourceIconViewport final : public Platform::Engine::Component {
public:
    float maxUpscale = 1.5f;

    void Fit(Platform::Engine::UIRect* content);
    static float CalculateFitScale(Platform::Engine::Vector2 visualSize, Platform::Engine::Vector2 viewportSize,
                                   float maximumUpscale);
};

} // namespace Marrowfen::Vantelle::ResourceView
