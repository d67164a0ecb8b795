/*
 * Plays a window in or out by fading a group's alpha and, if enabled, scaling a transform at the
 * same time. Both directions follow the same path: resolve the parts, stop earlier tweens, apply
 * at once whatever has no duration, and hand the rest as one sequence to
 * TransitionSequencePlayback. The handle kept in sequence_ lets the next play stop this one.
 * Showing begins from a fixed start state, whereas hiding begins from whatever is on screen.
 */
#include "vantelle/Runtime/Modules/Transitions/FadeScaleWindowTransition.h"

#include <algorithm>

#include "platform/Tweening/Shortcuts.h"
#include "platform/Tweening/TweenSequence.h"
#include "platform/Tweening/Tweens.h"
#include "vantelle/Runtime/Modules/Transitions/TransitionSequencePlayback.h"
#include "vantelle/Runtime/Utils/SceneObjectUtils.h"

namespace Marrowfen::Vantelle::Transitions {

using Platform::Async::FrameTask;
using Platform::Async::StopToken;
using Platform::Engine::Ref;
using Platform::Engine::Transform;
using Platform::Engine::Vector3;
using Platform::UI::GroupAlpha;
namespace Tw = Platform::Tweening;

namespace {
// Lower limit for the configured scales, so a startScale or endScale of 0 becomes 0.0001 and the
// transform never gets a scale of exactly zero from them.
constexpr float MinScale = 0.0001f;

Vector3 Uniform(float s) {
    return {s, s, s};
}
} // namespace

// Fills empty fields from the target and keeps the result, so later plays reuse the same parts.
// Returns false when a needed part is still missing; with scaling off, the group alone is enough.
bool FadeScaleWindowTransition::ResolveParts(const Ref<Transform>& target) {
    if (canvasGroup.IsMissing() && !target.IsMissing())
        canvasGroup = Utils::SceneObjectUtils::GetOrAddComponent<GroupAlpha>(target->Object());
    if (enableScale && scaleTarget.IsMissing())
        scaleTarget = target;
    return !canvasGroup.IsMissing() && !(enableScale && scaleTarget.IsMissing());
}

void FadeScaleWindowTransition::KillTweens() {
    // Stopping the earlier play's sequence settles its task by its own rule.
    sequence_.Kill();
    sequence_ = {};
    // Also stops tweens on these objects that were started elsewhere. The cast to const void*
    // yields the address of the complete object, so the key does not depend on which base class
    // the pointer has.
    Tw::Tweens::Kill(dynamic_cast<const void*>(canvasGroup.Get()));
    if (enableScale)
        Tw::Tweens::Kill(dynamic_cast<const void*>(scaleTarget.Get()));
}

FrameTask<> FadeScaleWindowTransition::PlayInAsync(Ref<Transform> target, StopToken cancellationToken) {
    // With nothing to animate the caller gets a finished task, so awaiting it neither fails nor
    // waits.
    if (!ResolveParts(target))
        return FrameTask<>::CompletedTask();
    // Has to precede the writes below, or an earlier tween could overwrite the start state.
    KillTweens();
    // Local copies, because the callback passed to Run outlives this call and must keep to the
    // objects of this play even if the fields change.
    const Ref<GroupAlpha> group = canvasGroup;
    const Ref<Transform> scaled = enableScale ? scaleTarget : Ref<Transform>();

    group->alpha = 0;
    if (scaled)
        scaled->SetLocalScale(Uniform(std::max(startScale, MinScale)));
    // The two effects are judged separately. With a fade duration of 0 and a scale duration of
    // 0.2, alpha jumps to 1 at once and only the scale is animated.
    const bool fades = fadeInDuration > 0;
    const bool scales = scaled && scaleInDuration > 0;
    if (!fades)
        group->alpha = 1;
    if (scaled && !scales)
        scaled->SetLocalScale(Vector3::One());
    if (!fades && !scales)
        return FrameTask<>::CompletedTask();

    Tw::TweenSequence sequence;
    if (fades)
        sequence.Insert(0, Tw::FadeTo(*group, 1, fadeInDuration).SetEase(fadeInEase));
    if (scales)
        sequence.Insert(
            0, Tw::ScaleTo(*scaled, Vector3::One(), scaleInDuration).SetEase(scaleInEase, scaleInOvershoot));
    sequence_ = sequence.Handle();
    return TransitionSequencePlayback::Run(sequence, target ? &target->Object() : nullptr, ignoreTimeScale,
                                           std::move(cancellationToken), [group, scaled] {
                                               // Each Ref is tested because the window may be
                                               // destroyed before the callback runs.
                                               if (group)
                                                   group->alpha = 1;
                                               if (scaled)
                                                   scaled->SetLocalScale(Vector3::One());
                                           });
}

FrameTask<> FadeScaleWindowTransition::PlayOutAsync(Ref<Transform> target, StopToken cancellationToken) {
    if (!ResolveParts(target))
        return FrameTask<>::CompletedTask();
    KillTweens();
    const Ref<GroupAlpha> group = canvasGroup;
    const Ref<Transform> scaled = enableScale ? scaleTarget : Ref<Transform>();
    const float end = std::max(endScale, MinScale);

    // No start state is written here, so hiding a window that is still fading in continues from
    // its current alpha and scale.
    const bool fades = fadeOutDuration > 0;
    const bool scales = scaled && scaleOutDuration > 0;
    if (!fades)
        group->alpha = 0;
    if (scaled && !scales)
        scaled->SetLocalScale(Uniform(end));
    if (!fades && !scales)
        return FrameTask<>::CompletedTask();

    Tw::TweenSequence sequence;
    if (fades)
        sequence.Insert(0, Tw::FadeTo(*group, 0, fadeOutDuration).SetEase(fadeOutEase));
    if (scales)
        sequence.Insert(0, Tw::ScaleTo(*scaled, Uniform(end), scaleOutDuration).SetEase(scaleOutEase));
    sequence_ = sequence.Handle();
    // Unlike PlayInAsync, this passes no callback for the end state, so the tweens alone bring
    // alpha and scale to their final values.
    return TransitionSequencePlayback::Run(sequence, target ? &target->Object() : nullptr, ignoreTimeScale,
                                           std::move(cancellationToken), nullptr);
}

} // namespace Marrowfen::Vantelle::Transitions
