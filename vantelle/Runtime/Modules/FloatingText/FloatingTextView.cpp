/*
 * Plays one message as a tween sequence on the view's own object. Play resolves and checks its
 * references, resets the visuals, then stores the running sequence in sequence_, which
 * KillSequence clears on replay or destruction.
 */
#include "vantelle/Runtime/Modules/FloatingText/FloatingTextView.h"

#include "platform/Core/Errors.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Tweening/Shortcuts.h"
#include "platform/Tweening/Tween.h"

namespace Marrowfen::Vantelle::FloatingText {

using Platform::InvalidOperationError;

// Stops the tweens before the group and rect they drive go away.
void FloatingTextView::OnDestroy() {
    KillSequence();
}

void FloatingTextView::Play(const std::string& message) {
    if (!canvasGroup)
        canvasGroup = GetComponent<Platform::UI::GroupAlpha>();
    if (!motionTarget)
        motionTarget = Object().GetUIRect();
    if (!messageText)
        throw InvalidOperationError("Floating text message field is not assigned.");
    if (!canvasGroup)
        throw InvalidOperationError("Floating text GroupAlpha is missing.");
    if (!motionTarget)
        throw InvalidOperationError("Floating text motion target is missing.");

    // Comes after the checks, so a Play that throws on a missing reference leaves a running
    // animation alone.
    KillSequence();
    messageText->SetText(message);
    messageText->raycastTarget = false;
    Platform::UI::GroupAlpha& group = *canvasGroup;
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    Object().SetActive(true);

    Platform::Engine::UIRect& target = *motionTarget;
    // The rise is relative to the current position: from y 20 with the default distance, the text
    // ends at y 120.
    Platform::Engine::Vector2 top = target.AnchoredPosition() + Platform::Engine::Vector2(0, riseDistance);
    Platform::Engine::Ref<Platform::Engine::SceneObject> self(Object());
    Platform::Tweening::TweenSequence sequence;
    // Appended steps run one after another, so the defaults take 0.1 + 1.5 + 0.6 = 2.2 seconds.
    sequence.Append(Platform::Tweening::FadeTo(group, 1, fadeInDuration))
        .Append(Platform::Tweening::AnchorPosTo(target, top, riseDuration)
                    .SetEase(Platform::Tweening::Ease::OutQuad))
        .Append(
            Platform::Tweening::FadeTo(group, 0, fadeOutDuration).SetEase(Platform::Tweening::Ease::InQuad))
        .SetUpdate(useUnscaledTime)
        .OnComplete([this, self] {
            // Tested before any member is touched, because this belongs to the same object.
            if (!self)
                return;
            // Cleared first, so the OnDestroy that follows finds no sequence to kill.
            sequence_.reset();
            Platform::Engine::Destroy(*self);
        });
    sequence_ = sequence;
}

void FloatingTextView::KillSequence() {
    if (sequence_) {
        auto running = *sequence_;
        sequence_.reset();
        running.Kill();
    }
}

} // namespace Marrowfen::Vantelle::FloatingText
