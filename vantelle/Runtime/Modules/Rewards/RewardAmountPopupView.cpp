/*
 * Checks the parts it needs, resets the text and group, then builds one tween sequence whose steps
 * run one after another. With the default durations a plain popup lasts 0.1 + 1.5 + 0.6 = 2.2
 * seconds, and a multiplied one adds 0.25 + 0.6 for 3.05. On completion the view destroys its own
 * object, so a popup is used for one full playback.
 */
#include "vantelle/Runtime/Modules/Rewards/RewardAmountPopupView.h"

#include <algorithm>

#include "platform/Core/Errors.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/UIRect.h"
#include "platform/Tweening/Shortcuts.h"
#include "platform/UI/GroupAlpha.h"
#include "platform/UI/Text.h"

namespace Marrowfen::Vantelle::Rewards {

using Platform::Engine::Ref;
namespace Tw = Platform::Tweening;

void RewardAmountPopupView::Play(int baseAmount, int multiplier) {
    if (!amountText)
        throw Platform::InvalidOperationError("Reward amount popup text is not assigned.");
    Ref<Platform::UI::GroupAlpha> group =
        canvasGroup ? canvasGroup : Ref(GetComponent<Platform::UI::GroupAlpha>());
    if (!group)
        throw Platform::InvalidOperationError("Reward amount popup GroupAlpha is missing.");
    Ref<Platform::Engine::UIRect> motion = motionTarget ? motionTarget : Ref(Object().GetUIRect());
    if (!motion)
        throw Platform::InvalidOperationError("Reward amount popup motion target is missing.");

    // A replay stops the running sequence first, so two sequences never move the same group and
    // rect.
    if (sequence_)
        sequence_->Kill();
    if (multiplier >= 2 && !multipliedAmountTextStyle)
        throw Platform::InvalidOperationError("Reward amount popup multiplied text style is not assigned.");
    // A base of 5 with multiplier 3 gives 15; with multiplier 1 or lower the total stays 5 and the
    // multiply step is left out.
    const int total = multiplier >= 2 ? baseAmount * multiplier : baseAmount;

    amountText->SetText(FormatAmount(baseAmount));
    amountText->color = baseAmountColor;
    amountText->raycastTarget = false;
    // Made transparent before activation, so the popup does not flash at full opacity ahead of the
    // fade-in.
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;
    Object().SetActive(true);

    auto& sequence = sequence_.emplace();
    sequence.Append(Tw::FadeTo(*group, 1, fadeInDuration));
    if (multiplier > 1) {
        sequence.AppendInterval(multiplyDelay);
        // The callback runs later, so it captures checked references and not this.
        const Ref<Platform::UI::Text> text = amountText;
        const Ref<Platform::UI::Text> style = multipliedAmountTextStyle;
        sequence.AppendCallback([text, style, total] {
            if (!text)
                return;
            text->SetText(FormatAmount(total));
            // The style's font and colour; the size stays the amount text's own. A text here has one
            // typeface in two faces and draws with the one UI material, so the face is the font.
            if (style) {
                text->bold = style->bold;
                text->color = style->color;
            }
        });
        // The punch is proportional to the current scale: at scale 2 with punchScale 0.5 it is 1
        // on each axis. Depth is left alone.
        const auto scale = motion->LocalScale();
        sequence.Append(Tw::PunchScale(*motion, {scale.x * punchScale, scale.y * punchScale, 0},
                                       punchDuration, std::max(1, punchVibrato), 1));
    }
    // Computed now from the current position, so any offset must be applied before Play, as the
    // presenter does.
    const auto riseEnd = motion->AnchoredPosition() + Platform::Engine::Vector2::Up() * riseDistance;
    sequence.Append(Tw::AnchorPosTo(*motion, riseEnd, riseDuration).SetEase(Tw::Ease::OutQuad));
    sequence.Append(Tw::FadeTo(*group, 0, fadeOutDuration));
    const Ref<RewardAmountPopupView> self(this);
    sequence.SetTarget(this).SetUpdate(useUnscaledTime).OnComplete([self] {
        if (!self)
            return;
        // Cleared before the object is destroyed, so OnDestroy finds no finished sequence to kill.
        self->sequence_.reset();
        Platform::Engine::Destroy(self->Object());
    });
}

// Covers destruction in mid-play, when the tweens still target parts of this popup.
void RewardAmountPopupView::OnDestroy() {
    if (sequence_)
        sequence_->Kill();
}

} // namespace Marrowfen::Vantelle::Rewards
