/*
 * Show fixes the anchor and its camera, places the panel and starts a fade that Update advances;
 * LateUpdate places it again for as long as an anchor is held. Hide fades from the current alpha,
 * and FinishHide then deactivates the object and lets go of the anchor. Both directions share one
 * animation state and one clock, so a new Show or Hide replaces the one in progress.
 */
#include "vantelle/Runtime/Modules/Popovers/AnchoredPopover.h"

#include <algorithm>

#include "platform/Engine/Application.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Time.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/LayoutRebuilder.h"

namespace Marrowfen::Vantelle::Popovers {

using Platform::Engine::Application;
using Platform::Engine::Transform;
using Platform::Engine::UIRect;
using Platform::Render::Camera;
using Platform::UI::Canvas;

void AnchoredPopover::Awake() {
    if (!canvasGroup)
        canvasGroup = GetComponent<Platform::UI::GroupAlpha>();
    if (backgroundButton) {
        // The handler id belongs to the button it was registered with, so that button is
        // remembered apart from the public field. Unsubscribing first keeps a repeated Awake from
        // hooking Hide twice.
        if (hookedButton_)
            hookedButton_->onClick.Unsubscribe(backgroundHandler_);
        hookedButton_ = backgroundButton;
        backgroundHandler_ = backgroundButton->onClick.Subscribe([this] { Hide(); });
    }
}

// The handler captures this object directly and must not outlive it.
void AnchoredPopover::OnDestroy() {
    if (hookedButton_)
        hookedButton_->onClick.Unsubscribe(backgroundHandler_);
}

void AnchoredPopover::Show(Transform& anchor, Camera* anchorCamera) {
    SetAnchor(anchor, anchorCamera);
    Object().SetActive(true);
    // Placement reads the sizes of the panel and the arrow, so the layout has to be up to date
    // first.
    RefreshLayout();
    Reposition();
    if (!Application::IsPlaying()) {
        animation_ = Animation::None;
        if (canvasGroup)
            canvasGroup->alpha = 1;
        SetScale(1);
        return;
    }
    elapsed_ = 0;
    // Update does nothing without a group, so the popover is shown complete at once.
    if (!canvasGroup) {
        animation_ = Animation::None;
        SetScale(1);
        return;
    }
    canvasGroup->alpha = 0;
    SetScale(showScaleFrom);
    animation_ = Animation::Showing;
}

void AnchoredPopover::Hide() {
    // Also returns when only a parent is inactive; the popover then keeps its own active flag and
    // its anchor.
    if (!Object().ActiveInHierarchy())
        return;
    if (!Application::IsPlaying() || hideDuration <= 0) {
        animation_ = Animation::None;
        if (canvasGroup)
            canvasGroup->alpha = 0;
        FinishHide();
        return;
    }
    if (!canvasGroup) {
        animation_ = Animation::None;
        FinishHide();
        return;
    }
    elapsed_ = 0;
    // Hiding halfway through the fade-in continues from there: from alpha 0.4, half of
    // hideDuration leaves 0.2.
    hideStartAlpha_ = canvasGroup->alpha;
    animation_ = Animation::Hiding;
}

void AnchoredPopover::Update() {
    if (animation_ == Animation::None || !canvasGroup)
        return;
    if (animation_ == Animation::Showing) {
        if (elapsed_ < showDuration) {
            elapsed_ += Platform::Engine::Time::unscaledDeltaTime();
            float t = std::clamp(showDuration > 0 ? elapsed_ / showDuration : 1.0f, 0.0f, 1.0f);
            // Eases in and out: a quarter of the time gives 0.156 and half gives 0.5, where a
            // scale starting at 0.9 has reached 0.95.
            float e = 3 * t * t - 2 * t * t * t;
            canvasGroup->alpha = e;
            SetScale(showScaleFrom + e * (1 - showScaleFrom));
        } else {
            canvasGroup->alpha = 1;
            SetScale(1);
            animation_ = Animation::None;
        }
        return;
    }
    if (elapsed_ < hideDuration) {
        elapsed_ += Platform::Engine::Time::unscaledDeltaTime();
        float t = std::clamp(elapsed_ / hideDuration, 0.0f, 1.0f);
        canvasGroup->alpha = hideStartAlpha_ * (1 - t);
    } else {
        canvasGroup->alpha = 0;
        animation_ = Animation::None;
        FinishHide();
    }
}

void AnchoredPopover::LateUpdate() {
    // Following goes on during the fade-out, since the anchor is released only in FinishHide.
    if (follow_)
        Reposition();
}

void AnchoredPopover::RefreshLayout() {
    if (panel)
        Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    Platform::UI::LayoutRebuilder::RebuildAll();
}

void AnchoredPopover::SetAnchor(Transform& anchor, Camera* anchorCamera) {
    follow_ = anchor;
    anchorCamera_ = anchorCamera != nullptr ? anchorCamera : ResolveAnchorCamera(anchor);
}

void AnchoredPopover::Reposition() {
    if (!follow_ || !panel || !arrow)
        return;
    auto* root = Object().GetUIRect();
    // The parent rect is the area the panel is placed within; without one the popover stays where
    // it is.
    auto* bounds = root != nullptr ? dynamic_cast<UIRect*>(root->Parent()) : nullptr;
    if (root == nullptr || bounds == nullptr)
        return;
    // Zero is a valid gap; only a negative value takes the arrow's height, so an arrow 24 high
    // gives 24.
    float gap = anchorGap >= 0 ? anchorGap : std::max(0.0f, arrow->GetRect().height);
    AnchoredPopoverPositionSettings settings(std::max(0.0f, edgeMargin), gap, preferBelow,
                                             horizontalPlacement, useAnchorRect, fitPanelWidth,
                                             preferredPanelWidth);
    AnchoredPopoverPlacement placement;
    positioner_.Reposition(root, bounds, panel.Get(), arrow.Get(), follow_.Get(), settings, placement,
                           anchorCamera_.Get());
}

// Null is a real answer here: an overlay canvas is drawn without a camera. An anchor outside any
// canvas uses the main camera. For other canvases the anchor's root canvas camera comes first,
// then the popover's own canvas decides, and the main camera is the last resort.
Camera* AnchoredPopover::ResolveAnchorCamera(const Transform& anchor) const {
    Canvas* anchorCanvas = Canvas::Of(anchor.Object());
    if (anchorCanvas == nullptr)
        return Camera::Main();
    if (anchorCanvas->EffectiveRenderMode() == Canvas::RenderMode::ScreenSpaceOverlay)
        return nullptr;
    if (Camera* own = anchorCanvas->RootCanvas().worldCamera.Get())
        return own;
    Canvas* ownCanvas = Canvas::Of(Object());
    if (ownCanvas == nullptr)
        return Camera::Main();
    if (ownCanvas->EffectiveRenderMode() == Canvas::RenderMode::ScreenSpaceOverlay)
        return nullptr;
    if (Camera* own = ownCanvas->RootCanvas().worldCamera.Get())
        return own;
    return Camera::Main();
}

void AnchoredPopover::StopFollowing() {
    follow_.Reset();
    anchorCamera_.Reset();
}

void AnchoredPopover::FinishHide() {
    Object().SetActive(false);
    StopFollowing();
}

void AnchoredPopover::SetScale(float scale) {
    GetTransform().SetLocalScale({scale, scale, scale});
}

} // namespace Marrowfen::Vantelle::Popovers
