/*
 * Joins the base popover's anchoring to a presenter that builds the contents. Both Show overloads
 * rebuild the composition each time they are called.
 */
#pragma once
// RewardPreviewPopover: an anchored popover that shows a reward composition beside its anchor.
#include <optional>
#include <vector>

#include "vantelle/Runtime/Modules/Popovers/AnchoredPopover.h"
#include "vantelle/Runtime/Modules/Popovers/RewardCompositionPresenter.h"

namespace Marrowfen::Vantelle::Rewards {

class RewardPreviewPopover : public Popovers::AnchoredPopover {
public:
    Ref<RewardCompositionPresenter> compositionPresenter;

    using AnchoredPopover::Show;
    // These overloads would hide the base class's Show without the using-declaration above.
    void Show(const std::vector<std::optional<RewardEntry>>& entries, Platform::Engine::UIRect& anchor);
    void Show(const std::vector<std::optional<RewardEntry>>& entries, Platform::Engine::Transform& anchor,
              Platform::Render::Camera* anchorCamera);

    RewardCompositionLayoutResult CurrentLayout() const;

private:
    // Does nothing without a presenter, in which case the popover is shown with whatever it
    // already contains.
    void Build(const std::vector<std::optional<RewardEntry>>& entries);
};

} // namespace Marrowfen::Vantelle::Rewards
