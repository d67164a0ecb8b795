/*
 * Plays a change of a displayed number as a series of steps. SetTarget stores the signed
 * difference to the shown value and works out a step size; Update waits out an interval and lets
 * ApplyStepNow move part of that difference into the view, with feedback. When nothing is left,
 * CompleteSettled releases those waiting in WaitUntilSettledAsync. SetImmediate bypasses the
 * steps. Configure has to supply a view first, since without one both setters return without
 * effect.
 */
#include "vantelle/Runtime/Modules/ResourceView/ResourceValueDeltaAnimator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/Async/Awaiters.h"
#include "platform/Engine/Time.h"
#include "platform/Tweening/Shortcuts.h"
#include "platform/Tweening/Tween.h"
#include "platform/Tweening/Tweens.h"
#include "platform/UI/Image.h"

namespace Marrowfen::Vantelle::ResourceView {

using Platform::Engine::Ref;
namespace Tw = Platform::Tweening;

namespace {
constexpr float FeedbackDuration = 0.1f;

int Sign(int v) {
    return (v > 0) - (v < 0);
}
} // namespace

ResourceValueDeltaAnimator::~ResourceValueDeltaAnimator() = default;

void ResourceValueDeltaAnimator::Configure(Ref<IResourceView> resourceView, Ref<Platform::Engine::Transform> root,
                                           Ref<Platform::UI::Image> image, double intervalStep1, double intervalOther,
                                           int stepUnits, float shakeYOffset, Platform::Engine::Color pulseColor,
                                           float maxApplyDurationSeconds) {
    // Killing the running tweens before the references change lets the shake's OnKill put the old
    // root back at its start.
    if (!(root == root_) || !(image == image_))
        StopFeedback();
    resourceView_ = std::move(resourceView);
    root_ = std::move(root);
    image_ = std::move(image);
    intervalStep1_ = intervalStep1;
    intervalOther_ = intervalOther;
    // At least 1, because SetTarget divides by it.
    stepUnits_ = stepUnits < 2 ? 1 : stepUnits;
    shakeYOffset_ = shakeYOffset;
    pulseColor_ = pulseColor;
    maxApplyDurationSeconds_ = maxApplyDurationSeconds <= 0 ? 2.0f : maxApplyDurationSeconds;
}

void ResourceValueDeltaAnimator::SetImmediate(int value) {
    if (resourceView_.IsMissing())
        return;
    // Drops the unfinished count, so that Update has nothing left to add on top of the new value.
    secondsSinceLastApply_ = 0;
    shelvedValue_ = 0;
    applyStep_ = 1;
    resourceView_->SetValue(value);
    CompleteSettled();
}

void ResourceValueDeltaAnimator::SetTarget(int targetValue) {
    if (resourceView_.IsMissing())
        return;
    const int shown = resourceView_->Value();
    // Wide arithmetic: a target and a shown value far apart must not overflow.
    const long long remainder = static_cast<long long>(targetValue) - shown;
    // The same difference means the same target: the running count keeps its step size and timing.
    if (remainder == shelvedValue_) {
        if (shelvedValue_ == 0)
            CompleteSettled();
        return;
    }
    // The lower bound leaves out the lowest int, so std::abs below stays in range.
    shelvedValue_ = static_cast<int>(std::clamp<long long>(remainder, -2147483647LL, 2147483647LL));
    if (shelvedValue_ == 0) {
        secondsSinceLastApply_ = 0;
        applyStep_ = 1;
        CompleteSettled();
        return;
    }
    // An existing source is kept, so tasks handed out for an earlier target complete when the
    // newest one is reached.
    if (!settledSource_)
        settledSource_.emplace();
    const int magnitude = std::abs(shelvedValue_);
    const int base = magnitude / stepUnits_;
    const double interval = base < 2 ? intervalStep1_ : intervalOther_;
    // With an interval of zero or less this stays 1, so the whole difference goes in one step.
    int ticks = 1;
    if (interval > 0)
        ticks = std::max(1, static_cast<int>(std::floor(maxApplyDurationSeconds_ / static_cast<float>(interval))));
    const int byTicks =
        std::max(1, static_cast<int>(std::ceil(static_cast<float>(magnitude) / static_cast<float>(ticks))));
    // With the defaults, a difference of 1000 gives base 20, interval 0.02 and 100 ticks; byTicks
    // is 10, so the step is 20 and 50 steps finish the count.
    applyStep_ = std::max(byTicks, base);
}

void ResourceValueDeltaAnimator::Update() {
    if (resourceView_.IsMissing() || shelvedValue_ == 0)
        return;
    secondsSinceLastApply_ += Platform::Engine::Time::deltaTime();
    const double interval = applyStep_ == 1 ? intervalStep1_ : intervalOther_;
    if (!(secondsSinceLastApply_ > interval))
        return;
    // Reset rather than reduced by the interval: a long frame still yields one step.
    secondsSinceLastApply_ = 0;
    ApplyStepNow();
}

void ResourceValueDeltaAnimator::ApplyStepNow() {
    const int sign = Sign(shelvedValue_);
    // Capped by what is left: with 7 shelved and a step of 20, the last step is 7.
    const int step = sign * std::min(std::abs(shelvedValue_), applyStep_);
    resourceView_->SetValue(resourceView_->Value() + step);
    shelvedValue_ -= step;
    if (Sign(shelvedValue_) != sign)
        shelvedValue_ = 0;
    PlayFeedback();
    if (shelvedValue_ == 0)
        CompleteSettled();
}

void ResourceValueDeltaAnimator::CompleteSettled() {
    if (!settledSource_)
        return;
    // Emptied before completion, so a waiter resuming inside TrySetResult can set a new target and
    // get a fresh source.
    auto source = std::move(*settledSource_);
    settledSource_.reset();
    source.TrySetResult();
}

Platform::Async::FrameTask<> ResourceValueDeltaAnimator::WaitUntilSettledAsync(Platform::Async::StopToken token) {
    if (shelvedValue_ == 0)
        return Platform::Async::FrameTask<>::CompletedTask();
    if (!settledSource_)
        settledSource_.emplace();
    auto task = settledSource_->Task();
    // The token concerns just this wait; the count carries on.
    if (token.CanBeCanceled())
        return Platform::Async::WithCancellation(task, token);
    return task;
}

bool ResourceValueDeltaAnimator::IsFeedbackPlaying() const {
    if (Tw::Tweens::IsTweening(feedbackTweenId_))
        return true;
    // Also true while another tween runs on the root, so the shake does not compete with it.
    return root_ && Tw::Tweens::IsTweening(static_cast<const void*>(root_.Get()));
}

void ResourceValueDeltaAnimator::PlayFeedback() {
    if (root_.IsMissing() || IsFeedbackPlaying())
        return;
    Platform::Engine::Transform& root = *root_;
    if (auto* rect = dynamic_cast<Platform::Engine::UIRect*>(&root)) {
        // Feedback is not started while another runs, so this is the resting position; captured
        // mid-shake, it would make the root drift.
        const auto start = rect->AnchoredPosition();
        Ref<Platform::Engine::UIRect> rectRef(rect);
        Tw::AnchorPosTo(*rect, start + Platform::Engine::Vector2::Up() * shakeYOffset_, FeedbackDuration)
            .SetEase(Tw::Ease::OutQuad)
            .SetLoops(2, Tw::LoopType::Yoyo)
            .SetId(feedbackTweenId_)
            .SetLink(root.Object())
            .OnKill([rectRef, start] {
                if (rectRef)
                    rectRef->SetAnchoredPosition(start);
            });
    } else {
        const auto start = root.LocalPosition();
        Ref<Platform::Engine::Transform> rootRef(root);
        Tw::MoveBy(root, Platform::Engine::Vector3::Up() * shakeYOffset_, FeedbackDuration)
            .SetEase(Tw::Ease::OutQuad)
            .SetLoops(2, Tw::LoopType::Yoyo)
            .SetId(feedbackTweenId_)
            .SetLink(root.Object())
            .OnKill([rootRef, start] {
                if (rootRef)
                    rootRef->SetLocalPosition(start);
            });
    }
    if (image_) {
        Ref<Platform::UI::Image> image = image_;
        Tw::ColorTo([image] { return image ? image->color : Platform::Engine::Color(); },
                    [image](Platform::Engine::Color c) {
                        if (image)
                            image->color = c;
                    },
                    pulseColor_, FeedbackDuration)
            .SetLoops(2, Tw::LoopType::Yoyo)
            .SetId(feedbackTweenId_)
            .SetLink(image_->Object());
    }
}

void ResourceValueDeltaAnimator::StopFeedback() {
    // The shake and the colour pulse share this id, so both stop together.
    Tw::Tweens::Kill(feedbackTweenId_);
}

void ResourceValueDeltaAnimator::OnDestroy() {
    StopFeedback();
}

} // namespace Marrowfen::Vantelle::ResourceView
