/*
 * Fills the composition first and hands over to the base popover afterwards, so the panel has its
 * final size by the time it is placed.
 */
#include "vantelle/Runtime/Modules/Popovers/RewardPreviewPopover.h"

#include <algorithm>

#include "platform/Engine/SceneObject.h"

namespace Marrowfen::Vantelle::Rewards {

void RewardPreviewPopover::Show(const std::vector<std::optional<RewardEntry>>& entries,
                                Platform::Engine::UIRect& anchor) {
    Show(entries, anchor, nullptr);
}

void RewardPreviewPopover::Show(const std::vector<std::optional<RewardEntry>>& entries,
                                Platform::Engine::Transform& anchor, Platform::Render::Camera* anchorCamera) {
    Build(entries);
    AnchoredPopover::Show(anchor, anchorCamera);
}

RewardCompositionLayoutResult RewardPreviewPopover::CurrentLayout() const {
    return compositionPresenter ? compositionPresenter->CurrentLayout() : RewardCompositionLayoutResult{};
}

void RewardPreviewPopover::Build(const std::vector<std::optional<RewardEntry>>& entries) {
    if (!compositionPresenter)
        return;
    // Stays 0 when the parent is no UIRect, which makes Present use its own maximum. Otherwise the
    // width is at least 1, so it always counts as an override: a parent of 1080 with margin 20
    // gives 1040.
    float maximumWidth = 0;
    if (auto* parent = dynamic_cast<Platform::Engine::UIRect*>(GetTransform().Parent()))
        maximumWidth = std::max(1.0f, parent->GetRect().width - 2 * EdgeMargin());
    compositionPresenter->Present(entries, maximumWidth);
    RefreshLayout();
}

} // namespace Marrowfen::Vantelle::Rewards
