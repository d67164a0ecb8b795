/*
 * Animates a layout change by measuring the children before and after it, putting them back at the
 * start and tweening them to the end. AnimateLayoutChange fills initialStates_, then
 * animatedStates_, disables the group and starts one sequence. Completion and interruption both
 * end in RestoreTargetLayout, which writes the final values and enables the group again. A running
 * transition is therefore always finished before a new one measures anything.
 */
#include "vantelle/Runtime/Modules/Tools/LayoutTransitionAnimator.h"

#include "platform/Core/Errors.h"
#include "platform/Tweening/Shortcuts.h"
#include "platform/Tweening/Tween.h"
#include "platform/Tweening/TweenSequence.h"
#include "platform/UI/LayoutElement.h"
#include "platform/UI/LayoutRebuilder.h"

namespace Marrowfen::Vantelle::Core {

using Platform::Engine::Ref;
using Platform::Engine::UIRect;
using Platform::Engine::Vector2;
using Platform::UI::LayoutRebuilder;
namespace Tw = Platform::Tweening;

namespace {
// Compared with a squared distance, so vectors less than about 0.00001 apart count as equal.
constexpr float SameTolerance = 1e-10f;

bool Same(Vector2 a, Vector2 b) {
    return (a - b).SqrMagnitude() < SameTolerance;
}

// The platform lays out every canvas before it draws, so a rebuild now stands in for marking the
// root for the next pass.
void MarkForRebuild(const Ref<Platform::UI::LayoutGroup>& group) {
    if (group.IsMissing())
        return;
    if (auto* root = group->Object().GetUIRect())
        LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
}
} // namespace

void LayoutTransitionAnimator::Awake() {
    TakeLayoutGroup();
}

void LayoutTransitionAnimator::OnValidate() {
    TakeLayoutGroup();
    if (duration < 0)
        duration = 0;
}

void LayoutTransitionAnimator::OnDisable() {
    // Finishing here leaves the children at their targets and the group enabled, instead of frozen
    // halfway with the group off.
    CompleteActiveTransition();
}

void LayoutTransitionAnimator::OnDestroy() {
    CompleteActiveTransition();
}

void LayoutTransitionAnimator::TakeLayoutGroup() {
    if (layoutGroup.IsMissing())
        layoutGroup = GetComponent<Platform::UI::LayoutGroup>();
}

std::vector<UIRect*> LayoutTransitionAnimator::LayoutChildren(UIRect& root) {
    std::vector<UIRect*> out;
    for (auto* child : root.Object().Children()) {
        auto* rect = child->GetUIRect();
        if (rect == nullptr || !child->ActiveInHierarchy())
            continue;
        bool ignored = false;
        // An object may carry several layout elements; one that is enabled and set to ignore the
        // layout is enough to leave the child out.
        for (auto* element : child->GetComponents<Platform::UI::LayoutElement>())
            ignored = ignored || (element->Enabled() && element->ignoreLayout);
        if (!ignored)
            out.push_back(rect);
    }
    return out;
}

void LayoutTransitionAnimator::AnimateLayoutChange(const std::function<void()>& applyLayoutChange) {
    if (!applyLayoutChange)
        throw Platform::ArgumentNullError("applyLayoutChange");
    // Has to come first: a running transition keeps the group disabled, which would send this call
    // into the branch that does not animate, and its children stand between two layouts.
    CompleteActiveTransition();
    TakeLayoutGroup();

    UIRect* root = layoutGroup ? layoutGroup->Object().GetUIRect() : nullptr;
    // Written as a negated comparison so that a NaN duration also applies the change without
    // animation.
    if (layoutGroup.IsMissing() || !layoutGroup->Enabled() || !IsActiveAndEnabled() || !(duration > 0) ||
        root == nullptr) {
        applyLayoutChange();
        MarkForRebuild(layoutGroup);
        return;
    }
    const Ref<UIRect> layoutRoot = root;

    // Settles pending layout work first, so the recorded start is the real old layout and not a
    // stale one.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*layoutRoot);
    initialStates_.clear();
    for (UIRect* child : LayoutChildren(*layoutRoot))
        initialStates_[child->InstanceId()] = {child->AnchoredPosition(), child->SizeDelta()};

    applyLayoutChange();
    // The callback is free to destroy the layout root, so it is checked again before use.
    if (layoutRoot.IsMissing()) {
        initialStates_.clear();
        return;
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(*layoutRoot);

    animatedStates_.clear();
    for (UIRect* child : LayoutChildren(*layoutRoot)) {
        auto initial = initialStates_.find(child->InstanceId());
        // A child that was not laid out before the change has no start to move from; it simply
        // appears in its new place.
        if (initial == initialStates_.end())
            continue;
        const Vector2 position = child->AnchoredPosition();
        const Vector2 size = child->SizeDelta();
        if (Same(position, initial->second.AnchoredPosition) && Same(size, initial->second.SizeDelta))
            continue;
        animatedStates_.push_back(
            {child, initial->second.AnchoredPosition, initial->second.SizeDelta, position, size});
    }
    // Nothing moved, so the group was never switched off and needs no restoring.
    if (animatedStates_.empty()) {
        initialStates_.clear();
        return;
    }

    // Records that this class disabled the group, which is what allows RestoreTargetLayout to
    // enable it again.
    restoreLayoutGroup_ = true;
    layoutGroup->SetEnabled(false);
    Tw::TweenSequence sequence;
    sequence.SetUpdate(useUnscaledTime).SetLink(Object());
    for (const TransitionState& state : animatedStates_) {
        const Ref<UIRect> child = state.RectTransform;
        if (child.IsMissing())
            continue;
        child->SetAnchoredPosition(state.InitialAnchoredPosition);
        child->SetSizeDelta(state.InitialSizeDelta);
        // Everything is inserted at time 0, so all children move together. A child going from x 0
        // to 200 at an unchanged size gets a position tween and no size tween.
        if (!Same(state.InitialAnchoredPosition, state.TargetAnchoredPosition))
            sequence.Insert(0, Tw::AnchorPosTo(*child, state.TargetAnchoredPosition, duration).SetEase(ease));
        // The callbacks outlive this loop, so they capture the Ref by value and test it on each
        // call, in case the child is destroyed during the tween.
        if (!Same(state.InitialSizeDelta, state.TargetSizeDelta))
            sequence.Insert(0, Tw::Tween::To([child] { return child ? child->SizeDelta() : Vector2{}; },
                                             [child](Vector2 size) {
                                                 if (child)
                                                     child->SetSizeDelta(size);
                                             },
                                             state.TargetSizeDelta, duration)
                                   .SetEase(ease));
    }
    // The sequence is linked to this object, so it never completes after the component is gone.
    sequence.OnComplete([this] {
        sequence_ = {};
        RestoreTargetLayout();
    });
    sequence_ = sequence.Handle();
}

void LayoutTransitionAnimator::CompleteActiveTransition() {
    // The member is cleared before the kill, so anything that runs during Kill already sees no
    // active transition.
    auto running = sequence_;
    sequence_ = {};
    if (running.IsActive())
        running.Kill();
    RestoreTargetLayout();
}

void LayoutTransitionAnimator::RestoreTargetLayout() {
    // Writes the exact targets whether the tweens finished or were cut short. With no transition
    // pending the list is empty and this does nothing.
    for (const TransitionState& state : animatedStates_) {
        if (state.RectTransform.IsMissing())
            continue;
        state.RectTransform->SetAnchoredPosition(state.TargetAnchoredPosition);
        state.RectTransform->SetSizeDelta(state.TargetSizeDelta);
    }
    animatedStates_.clear();
    initialStates_.clear();
    // A group that someone else disabled stays disabled, since the flag is set only when
    // AnimateLayoutChange switched it off.
    if (restoreLayoutGroup_ && !layoutGroup.IsMissing()) {
        layoutGroup->SetEnabled(true);
        restoreLayoutGroup_ = false;
        MarkForRebuild(layoutGroup);
    }
}

} // namespace Marrowfen::Vantelle::Core
