/*
 * Scales and centres an icon inside the rect of the object that carries the component. Fit
 * measures the content, gets one uniform factor from CalculateFitScale and applies it on top of
 * the content's own scale.
 */
#include "vantelle/Runtime/Modules/ResourceView/ResourceIconViewport.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine/UIRect.h"

namespace Marrowfen::Vantelle::ResourceView {

namespace {
constexpr float MinimumScale = 0.01f;
}

float ResourceIconViewport::CalculateFitScale(Platform::Engine::Vector2 visualSize,
                                              Platform::Engine::Vector2 viewportSize, float maximumUpscale) {
    // A ratio needs positive sizes; otherwise the factor is 1.
    if (visualSize.x <= 0 || visualSize.y <= 0 || viewportSize.x <= 0 || viewportSize.y <= 0)
        return 1;
    // The tighter axis decides: 200x100 in 100x100 gives min(0.5, 1) = 0.5, while 20x20 gives 5,
    // which the default maxUpscale caps at 1.5.
    const float scale = std::min(viewportSize.x / visualSize.x, viewportSize.y / visualSize.y);
    return std::max(MinimumScale, std::min(scale, maximumUpscale));
}

void ResourceIconViewport::Fit(Platform::Engine::UIRect* content) {
    auto* viewport = Object().GetUIRect();
    if (content == nullptr || viewport == nullptr)
        return;
    const auto size = content->GetRect().Size();
    const auto localScale = content->LocalScale();
    // Absolute values let a mirrored icon be measured; its negative sign survives in the scale set
    // below.
    const Platform::Engine::Vector2 scaled{std::fabs(size.x * localScale.x), std::fabs(size.y * localScale.y)};
    const float scale = CalculateFitScale(scaled, viewport->GetRect().Size(), maxUpscale);
    content->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    content->SetPivot({0.5f, 0.5f});
    content->SetAnchoredPosition({0, 0});
    content->SetLocalScale({localScale.x * scale, localScale.y * scale, localScale.z});
}

} // namespace Marrowfen::Vantelle::ResourceView
