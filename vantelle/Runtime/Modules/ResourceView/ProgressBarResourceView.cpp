/*
 * Moves a fill bar toward value divided by maximum, one step per Update, while the text changes at
 * once. Enabling marks an opening as pending; the first Update fixes its start and target, then
 * eases between them before normal constant-speed movement takes over. Input changes while the
 * opening is pending move its starting point. All drawing goes through SetVisualFill, which keeps
 * the shown fill separate from the target.
 */
#include "vantelle/Runtime/Modules/ResourceView/ProgressBarResourceView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Async/Awaiters.h"
#include "platform/Engine/Time.h"
#include "platform/UI/Image.h"
#include "platform/UI/Text.h"

namespace Marrowfen::Vantelle::ResourceView {

namespace {
// The tolerance scales with the larger value, about 0.0000005 around 0.5. The tiny floor makes 0
// equal to 0, which a strict comparison with a zero tolerance would reject.
bool RoughlyEqual(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) < std::max(1e-6f * scale, 8 * std::numeric_limits<float>::denorm_min());
}
constexpr float HalfPi = 1.57079632679f;
} // namespace

void ProgressBarResourceView::SetValue(int value) {
    value_ = value;
    InputsChanged();
}

void ProgressBarResourceView::SetMaxValue(int maxValue) {
    maxValue_ = maxValue;
    InputsChanged();
}

void ProgressBarResourceView::SetFillAnimationDuration(float seconds) {
    // Negative durations become 0, which means the fill jumps without animation.
    fillAnimationDuration_ = std::max(0.0f, seconds);
    if (openingPending_)
        PrepareOpening();
}

void ProgressBarResourceView::SetTextVisible(bool visible) {
    if (percentageText)
        percentageText->Object().SetActive(visible);
}

void ProgressBarResourceView::SetValueTextOverride(const std::string& text) {
    hasTextOverride_ = true;
    textOverride_ = text;
    RefreshText();
}

void ProgressBarResourceView::ClearValueTextOverride() {
    hasTextOverride_ = false;
    textOverride_.clear();
    RefreshText();
}

void ProgressBarResourceView::InputsChanged() {
    RefreshText();
    if (openingPending_)
        PrepareOpening();
}

void ProgressBarResourceView::RefreshText() {
    if (!percentageText)
        return;
    percentageText->SetText(hasTextOverride_ ? textOverride_
                                             : std::to_string(value_) + "/" + std::to_string(maxValue_));
}

float ProgressBarResourceView::TargetFill() const {
    // Guards the division; a maximum of zero or less counts as empty. Otherwise 3 of 10 gives 0.3
    // and 15 of 10 is capped at 1.
    if (!fillImage || maxValue_ <= 0)
        return 0;
    return std::clamp(static_cast<float>(value_) / static_cast<float>(maxValue_), 0.0f, 1.0f);
}

void ProgressBarResourceView::EnsureFillState() {
    Platform::UI::Image& image = *fillImage;
    auto* rect = image.Object().GetUIRect();
    auto* parent = rect ? dynamic_cast<Platform::Engine::UIRect*>(rect->Parent()) : nullptr;
    // Width mode resizes a sliced image whose pivot lies on its left edge, so the bar shrinks
    // toward the left.
    const bool widthMode = image.type == Platform::UI::Image::Type::Sliced && rect && parent &&
                           std::fabs(rect->Pivot().x) < 1e-4f;
    // Measures again only for another image or mode. SetVisualFill changes the width, so measuring
    // every time would take a shortened bar for the full one.
    if (fillStateInitialized_ && initializedFillImage_ == fillImage && widthMode == usesSlicedWidthFill_)
        return;
    fillStateInitialized_ = true;
    initializedFillImage_ = fillImage;
    usesSlicedWidthFill_ = widthMode;
    if (widthMode) {
        slicedFillAnchorSpan_ = rect->AnchorMax().x - rect->AnchorMin().x;
        // Keeps the full width relative to the parent. With a parent of 200, a span of 1 and a
        // width of 190, the offset is -10; if the parent grows to 300, full is 290 and half fill
        // is 145.
        slicedFillWidthOffset_ = rect->GetRect().width - parent->GetRect().width * slicedFillAnchorSpan_;
    }
    visualFill_ = std::clamp(image.fillAmount, 0.0f, 1.0f);
}

void ProgressBarResourceView::SetVisualFill(float fill) {
    EnsureFillState();
    visualFill_ = std::clamp(fill, 0.0f, 1.0f);
    fillImage->fillAmount = visualFill_;
    if (usesSlicedWidthFill_) {
        auto* rect = fillImage->Object().GetUIRect();
        auto* parent = dynamic_cast<Platform::Engine::UIRect*>(rect->Parent());
        if (parent) {
            const float full = parent->GetRect().width * slicedFillAnchorSpan_ + slicedFillWidthOffset_;
            rect->SetSizeWithCurrentAnchors(Platform::Engine::UIRect::Axis::Horizontal,
                                            std::max(0.0f, visualFill_ * full));
        }
    }
}

void ProgressBarResourceView::PrepareOpening() {
    if (!IsActiveAndEnabled() || !fillImage)
        return;
    openingTarget_ = TargetFill();
    // Starts 0.1 above the target but never above 1: a target of 0.3 opens at 0.4, 0.95 opens at
    // 1, and a full bar has no distance to settle.
    openingStart_ = maxValue_ > 0 && fillAnimationDuration_ > 0 ? std::min(1.0f, openingTarget_ + OpeningFillOffset)
                                                                 : openingTarget_;
    SetVisualFill(openingStart_);
}

void ProgressBarResourceView::OnEnable() {
    openingPending_ = true;
    // Draws the starting fill immediately, so the bar does not show its old fill until the first
    // Update.
    PrepareOpening();
}

void ProgressBarResourceView::OnDisable() {
    openingPending_ = true;
    openingAnimating_ = false;
}

void ProgressBarResourceView::Update() {
    if (!fillImage)
        return;
    const float dt = Platform::Engine::Time::deltaTime();
    if (maxValue_ <= 0) {
        SetVisualFill(0);
        openingPending_ = false;
        openingAnimating_ = false;
        return;
    }
    if (openingPending_) {
        // Repeated here to take in the latest inputs and layout before the start and target are
        // fixed.
        PrepareOpening();
        openingPending_ = false;
        openingElapsed_ = 0;
        openingAnimating_ = !RoughlyEqual(openingStart_, openingTarget_);
    }
    const float target = TargetFill();
    if (openingAnimating_) {
        // A changed target ends the opening, and the constant-speed code below continues from the
        // fill currently shown.
        if (fillAnimationDuration_ <= 0 || !RoughlyEqual(target, openingTarget_)) {
            openingAnimating_ = false;
        } else {
            openingElapsed_ += std::max(0.0f, dt);
            const float t = std::clamp(openingElapsed_ / OpeningAnimationDuration, 0.0f, 1.0f);
            // Quick at first, then slowing. From 0.4 to 0.3, halfway through the 0.4 seconds the
            // sine is about 0.707 and the fill about 0.329.
            SetVisualFill(openingStart_ + (openingTarget_ - openingStart_) * std::sin(t * HalfPi));
            if (t >= 1)
                openingAnimating_ = false;
            return;
        }
    }
    EnsureFillState();
    if (fillAnimationDuration_ <= 0) {
        SetVisualFill(target);
        return;
    }
    // The duration is the time for a whole bar: at 1 second, a 0.02 second frame moves 0.02, so
    // going from 0.3 to 0.6 takes about 0.3 seconds.
    const float step = dt / fillAnimationDuration_;
    const float current = visualFill_;
    // Snaps when the rest fits into one step, which prevents overshooting and swinging around the
    // target.
    if (std::fabs(target - current) <= step)
        SetVisualFill(target);
    else
        SetVisualFill(current + (target > current ? step : -step));
}

Platform::Async::FrameTask<> ProgressBarResourceView::WaitUntilVisualAtTargetAsync(Platform::Async::StopToken token) {
    if (!fillImage)
        return Platform::Async::FrameTask<>::CompletedTask();
    Platform::Engine::Ref<ProgressBarResourceView> self(this);
    auto atTarget = [self] {
        // A destroyed bar can never get there; it counts as arrived so waiters are not stranded.
        if (!self || !self->fillImage)
            return true;
        // The target is computed anew at each check, so a value changed during the wait moves the
        // goal.
        return std::fabs(self->visualFill_ - self->TargetFill()) <= 0.001f;
    };
    // The predicate and token are parameters, not captures, because the coroutine keeps its
    // parameters alive while the temporary lambda is gone after this statement.
    return [](std::function<bool()> done, Platform::Async::StopToken stop) -> Platform::Async::FrameTask<> {
        co_await Platform::Async::WaitUntil(std::move(done), Platform::Async::FramePhase::Update, stop);
    }(atTarget, token);
}

} // namespace Marrowfen::Vantelle::ResourceView
