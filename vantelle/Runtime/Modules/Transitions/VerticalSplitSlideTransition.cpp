/*
 * Slides panels between their recorded shown positions and hidden ones offset by the travel
 * distance. Each play first makes sure the positions are recorded, then stops running tweens, and
 * then either places the panels at once or hands a sequence to TransitionSequencePlayback. Three
 * flags carry the state between plays: a deferral asked for, panels parked by it, and whether a
 * hide has moved them.
 */
#include "vantelle/Runtime/Modules/Transitions/VerticalSplitSlideTransition.h"

#include <algorithm>

#include "platform/Tweening/Shortcuts.h"
#include "platform/Tweening/TweenSequence.h"
#include "platform/Tweening/Tweens.h"
#include "vantelle/Runtime/Modules/Transitions/TransitionSequencePlayback.h"

namespace Marrowfen::Vantelle::Transitions {

using Platform::Async::FrameTask;
using Platform::Async::StopToken;
using Platform::Engine::Ref;
using Platform::Engine::Transform;
using Platform::Engine::UIRect;
namespace Tw = Platform::Tweening;

bool VerticalSplitSlideTransition::TryCachePositions() {
    // Never read again after the first success: later the panels may stand hidden or halfway, and
    // those positions would be taken for the shown ones.
    if (positionsCached_)
        return true;
    if (topRoot.IsMissing() || bottomRoot.IsMissing())
        return false;
    topShownPosition_ = topRoot->AnchoredPosition();
    bottomShownPosition_ = bottomRoot->AnchoredPosition();
    additionalBottomShownPositions_.clear();
    // A missing panel still gets an entry, so that both lists keep the same indexes.
    for (const auto& root : additionalBottomRoots)
        additionalBottomShownPositions_.push_back(root ? root->AnchoredPosition() : Vector2{});
    positionsCached_ = true;
    return true;
}

// Stops the last sequence and then any tween registered under a panel, so nothing else keeps
// moving the panels.
void VerticalSplitSlideTransition::KillTweens() {
    sequence_.Kill();
    sequence_ = {};
    // The cast to a void pointer yields the address of the whole object, whichever base class the
    // reference points through, and that address serves as the tween id.
    if (topRoot)
        Tw::Tweens::Kill(dynamic_cast<const void*>(topRoot.Get()));
    if (bottomRoot)
        Tw::Tweens::Kill(dynamic_cast<const void*>(bottomRoot.Get()));
    for (const auto& root : additionalBottomRoots)
        if (root)
            Tw::Tweens::Kill(dynamic_cast<const void*>(root.Get()));
}

std::vector<std::pair<Ref<UIRect>, Platform::Engine::Vector2>>
VerticalSplitSlideTransition::AdditionalTargets(bool hidden) const {
    std::vector<std::pair<Ref<UIRect>, Vector2>> out;
    // Panels added after the positions were cached have no shown position and are left alone.
    const std::size_t count = std::min(additionalBottomRoots.size(), additionalBottomShownPositions_.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (additionalBottomRoots[i].IsMissing())
            continue;
        // With a travel distance of 350, a panel shown at y -100 hides at y -450.
        const Vector2 shown = additionalBottomShownPositions_[i];
        out.emplace_back(additionalBottomRoots[i], hidden ? shown + Vector2(0, -travelDistance) : shown);
    }
    return out;
}

// Moves the panels at once, without a tween; callers stop running tweens first, which would
// otherwise overwrite the positions.
void VerticalSplitSlideTransition::Place(bool hidden) {
    if (topRoot)
        topRoot->SetAnchoredPosition(hidden ? TopHidden() : topShownPosition_);
    if (bottomRoot)
        bottomRoot->SetAnchoredPosition(hidden ? BottomHidden() : bottomShownPosition_);
    for (const auto& [root, position] : AdditionalTargets(hidden))
        root->SetAnchoredPosition(position);
}

// Has three outcomes: park the panels hidden for a deferred show, slide them in after a hide, or
// snap them into place when no hide has moved them.
FrameTask<> VerticalSplitSlideTransition::PlayInAsync(Ref<Transform> target, StopToken cancellationToken) {
    if (!TryCachePositions())
        return FrameTask<>::CompletedTask();
    KillTweens();
    if (deferNextPlayIn_) {
        // The request is used up by this one show; the second flag tells PlayDeferredInAsync that
        // there are parked panels.
        deferNextPlayIn_ = false;
        deferredPlayInPrepared_ = true;
        Place(true);
        return FrameTask<>::CompletedTask();
    }
    // An ordinary show replaces a parked one, so a later PlayDeferredInAsync finds nothing to do.
    deferredPlayInPrepared_ = false;
    if (hasPlayedOut_)
        return PlayAsync(std::move(target), topShownPosition_, bottomShownPosition_, false, showDuration,
                         showEase, std::move(cancellationToken));
    Place(false);
    return FrameTask<>::CompletedTask();
}

FrameTask<> VerticalSplitSlideTransition::PlayDeferredInAsync(Ref<Transform> target,
                                                              StopToken cancellationToken) {
    if (!deferredPlayInPrepared_ || !TryCachePositions())
        return FrameTask<>::CompletedTask();
    // Cleared before playing, so a second call completes at once instead of restarting the slide.
    deferredPlayInPrepared_ = false;
    // The panels end up shown, so another PlayInAsync without a hide in between just places them.
    hasPlayedOut_ = false;
    KillTweens();
    return PlayAsync(std::move(target), topShownPosition_, bottomShownPosition_, false, showDuration,
                     showEase, std::move(cancellationToken));
}

FrameTask<> VerticalSplitSlideTransition::PlayOutAsync(Ref<Transform> target, StopToken cancellationToken) {
    if (!TryCachePositions())
        return FrameTask<>::CompletedTask();
    // A hide drops a deferral that was asked for or already parked.
    deferNextPlayIn_ = false;
    deferredPlayInPrepared_ = false;
    hasPlayedOut_ = true;
    KillTweens();
    return PlayAsync(std::move(target), TopHidden(), BottomHidden(), true, hideDuration, hideEase,
                     std::move(cancellationToken));
}

FrameTask<> VerticalSplitSlideTransition::PlayAsync(Ref<Transform> target, Vector2 topTarget,
                                                    Vector2 bottomTarget, bool hideAdditionalBottomRoots,
                                                    float duration, Tw::Ease ease,
                                                    StopToken cancellationToken) {
    // One list feeds both the tweens and the end state, so the two cannot disagree about where a
    // panel ends.
    auto targets = AdditionalTargets(hideAdditionalBottomRoots);
    if (topRoot)
        targets.emplace_back(topRoot, topTarget);
    if (bottomRoot)
        targets.emplace_back(bottomRoot, bottomTarget);
    // Copies the list because the playback calls this after the function has returned; a panel may
    // be gone by then, hence the check.
    const auto placeAll = [targets] {
        for (const auto& [root, position] : targets)
            if (root)
                root->SetAnchoredPosition(position);
    };
    // With nothing to animate, the panels jump to their targets and the task is already complete.
    if (duration <= 0 || targets.empty()) {
        placeAll();
        return FrameTask<>::CompletedTask();
    }
    Tw::TweenSequence sequence;
    // Every tween is inserted at time 0, so the panels move together and the sequence lasts one
    // duration.
    for (const auto& [root, position] : targets)
        sequence.Insert(0, Tw::AnchorPosTo(*root, position, duration).SetEase(ease));
    // Kept so that KillTweens can stop this play when the next one starts.
    sequence_ = sequence.Handle();
    return TransitionSequencePlayback::Run(sequence, target ? &target->Object() : nullptr, ignoreTimeScale,
                                           std::move(cancellationToken), placeAll);
}

} // namespace Marrowfen::Vantelle::Transitions
