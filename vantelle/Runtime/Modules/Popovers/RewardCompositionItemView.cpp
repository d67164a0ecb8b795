/*
 * Fits a reward item's visual to the size its slot was given by scaling it as a whole, so its
 * contents keep the proportions they have at the reference size.
 */
#include "vantelle/Runtime/Modules/Popovers/RewardCompositionItemView.h"

#include <algorithm>

#include "platform/Engine/SceneObject.h"

namespace Marrowfen::Vantelle::Rewards {

using Platform::Engine::UIRect;
using Platform::Engine::Vector2;

namespace {

void SizeTo(UIRect& rect, Vector2 size) {
    rect.SetSizeWithCurrentAnchors(UIRect::Axis::Horizontal, size.x);
    rect.SetSizeWithCurrentAnchors(UIRect::Axis::Vertical, size.y);
}

} // namespace

// The viewport override applies only when both its sides are positive, and independently of the
// visual: it still takes effect when the visual root is missing.
void RewardCompositionItemView::ApplyPresentationSize(Vector2 itemSize, Vector2 iconViewportSizeOverride) {
    if (iconViewport && iconViewportSizeOverride.x > 0 && iconViewportSizeOverride.y > 0)
        if (UIRect* rect = iconViewport->Object().GetUIRect())
            SizeTo(*rect, iconViewportSizeOverride);
    if (!visualRoot || referenceSize.x <= 0 || referenceSize.y <= 0)
        return;
    UIRect& visual = *visualRoot;
    // Anchors that meet in one point make the size delta the actual size, so the visual measures
    // exactly referenceSize before scaling.
    visual.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    visual.SetPivot({0.5f, 0.5f});
    visual.SetAnchoredPosition({0, 0});
    visual.SetSizeDelta(referenceSize);
    float scale = CalculateVisualScale(itemSize, referenceSize);
    visual.SetLocalScale({scale, scale, 1});
}

float RewardCompositionItemView::CalculateVisualScale(Vector2 itemSize, Vector2 reference) {
    if (itemSize.x <= 0 || itemSize.y <= 0 || reference.x <= 0 || reference.y <= 0)
        return 1;
    // The tighter axis decides: 100 by 120 against 150 by 150 gives min(0.667, 0.8) = 0.667, so
    // nothing overflows.
    return std::min(itemSize.x / reference.x, itemSize.y / reference.y);
}

} // namespace Marrowfen::Vantelle::Rewards
