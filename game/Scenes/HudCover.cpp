/*
 * Reads the overlay's state once per frame, in the late update, and passes it on to the group.
 */
#include "game/Scenes/HudCover.h"

#include "platform/UI/GroupAlpha.h"

namespace Marrowfen::Stickwright::Scenes {

void HudCover::LateUpdate() {
    Apply();
}

void HudCover::Apply() {
    auto* group = GetComponent<Platform::UI::GroupAlpha>();
    if (group == nullptr)
        return;
    // A cover that is unset or gone counts as not shown, which leaves the buttons usable.
    covered_ = cover && cover->ActiveInHierarchy();
    group->alpha = covered_ ? coveredAlpha : 1.0f;
    group->interactable = !covered_;
    group->blocksRaycasts = !covered_;
}

} // namespace Marrowfen::Stickwright::Scenes
