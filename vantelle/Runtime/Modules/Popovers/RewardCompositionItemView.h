#pragma once
// RewardCompositionItemView: scales an item's visual, designed at referenceSize, to the item size.
#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/UIRect.h"
#include "vantelle/Runtime/Modules/ResourceView/ResourceIconViewport.h"

namespace Marrowfen::Vantelle::Rewards {

class RewardCompositionItemView : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Platform::Engine::UIRect> visualRoot;
    Platform::Engine::Vector2 referenceSize{150, 150};
    Platform::Engine::Ref<ResourceView::ResourceIconViewport> iconViewport; // optional

    void ApplyPresentationSize(Platform::Engine::Vector2 itemSize,
                               Platform::Engine::Vector2 iconViewportSizeOverride = {0, 0});
    // The uniform scale that fits referenceSize into itemSize; 1 when either has a side of 0 or less.
    static float CalculateVisualScale(Platform::Engine::Vector2 itemSize,
                                      Platform::Engine::Vector2 referenceSize);
};

} // namespace Marrowfen::Vantelle::Rewards
