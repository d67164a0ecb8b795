#pragma once
// AnchoredPopover: a panel with an arrow that points at an anchor (a UI element or a world object)
// and follows it every frame. It fades and scales in and out on unscaled time, so it plays while
// the game is paused, and hides when its full-screen background button is pressed.
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/Signal.h"
#include "platform/Engine/UIRect.h"
#include "platform/Render/Camera.h"
#include "platform/UI/Button.h"
#include "platform/UI/GroupAlpha.h"
#include "vantelle/Runtime/Modules/Popovers/AnchoredPopoverPositioner.h"

namespace Marrowfen::Vantelle::Popovers {

class AnchoredPopover : public Platform::Engine::Component {
public:
    template <class T> using Ref = Platform::Engine::Ref<T>;

    Ref<Platform::Engine::UIRect> panel;        // a child of the popover's own rect
    Ref<Platform::Engine::UIRect> arrow;        // a child of the panel or a sibling of it
    Ref<Platform::UI::Button> backgroundButton; // optional: hides the popover
    Ref<Platform::UI::GroupAlpha> canvasGroup;  // the object's own when empty
    float edgeMargin = 16;
    float anchorGap = -1; // below zero: the arrow's height
    bool preferBelow = false;
    AnchoredPopoverHorizontalPlacement horizontalPlacement =
        AnchoredPopoverHorizontalPlacement::TowardBoundsCenter;
    bool useAnchorRect = false;
    bool fitPanelWidth = false;
    float preferredPanelWidth = 0;
    float showDuration = 0.18f;
    float hideDuration = 0.12f;
    float showScaleFrom = 0.9f;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    virtual void Show(Platform::Engine::Transform& anchor, Platform::Render::Camera* anchorCamera = nullptr);
    virtual void Hide();

    float EdgeMargin() const { return edgeMargin; }
    Ref<Platform::Engine::UIRect> Panel() const { return panel; }
    Ref<Platform::Engine::UIRect> Arrow() const { return arrow; }
    Ref<Platform::UI::Button> BackgroundButton() const { return backgroundButton; }
    bool IsVisible() const { return Object().ActiveSelf(); }

protected:
    void RefreshLayout();
    void SetAnchor(Platform::Engine::Transform& anchor, Platform::Render::Camera* anchorCamera = nullptr);
    void Reposition();

private:
    enum class Animation { None, Showing, Hiding };

    Platform::Render::Camera* ResolveAnchorCamera(const Platform::Engine::Transform& anchor) const;
    void StopFollowing();
    void FinishHide();
    void SetScale(float scale);

    Ref<Platform::Engine::Transform> follow_;
    Ref<Platform::Render::Camera> anchorCamera_;
    Animation animation_ = Animation::None;
    float elapsed_ = 0;
    float hideStartAlpha_ = 1;
    AnchoredPopoverPositioner positioner_;
    Ref<Platform::UI::Button> hookedButton_;
    Platform::Engine::Signal<>::Id backgroundHandler_ = 0;
};

} // namespace Marrowfen::Vantelle::Popovers
