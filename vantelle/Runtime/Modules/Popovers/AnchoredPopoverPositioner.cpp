/*
 * Turns the bounds and the anchor into axis-aligned boxes in the root's space, then derives the
 * panel's pivot position from them. Reposition drives the sequence: fit the width, measure the
 * panel, choose a side, clamp, move the panel, place the pointer. The order matters, because
 * fitting the width can change the height that decides the side, and the pointer is placed from
 * the panel's new position. The corner arrays are members used as scratch space and carry nothing
 * from one call to the next.
 */
#include "vantelle/Runtime/Modules/Popovers/AnchoredPopoverPositioner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine/SceneObject.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/LayoutRebuilder.h"

namespace Marrowfen::Vantelle::Popovers {

using Platform::Engine::Rect;
using Platform::Engine::Transform;
using Platform::Engine::UIRect;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Render::Camera;
using Platform::UI::Canvas;

namespace {

// Takes the extremes of all four points, so corners that arrive rotated or mirrored still give a
// box with min below max.
Rect BoundingBox(const std::array<Vector2, 4>& points) {
    float xMin = points[0].x, xMax = points[0].x, yMin = points[0].y, yMax = points[0].y;
    for (const Vector2& p : points) {
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    return Rect::MinMax(xMin, yMin, xMax, yMax);
}

// The tolerance grows with the values: near 400 it is 0.0004. The tiny floor keeps it above zero
// when both values are 0.
bool ApproximatelyEqual(float a, float b) {
    float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) <= tolerance;
}

} // namespace

// The root canvas's own camera wins and the main camera is the fallback. A null result tells
// ToRootSpace that world x and y already are screen coordinates.
Camera* AnchoredPopoverPositioner::CameraOfCanvasAbove(const Platform::Engine::SceneObject& object) {
    Canvas* canvas = Canvas::Of(object);
    if (canvas == nullptr || canvas->EffectiveRenderMode() == Canvas::RenderMode::ScreenSpaceOverlay)
        return nullptr;
    if (Camera* own = canvas->RootCanvas().worldCamera.Get())
        return own;
    return Camera::Main();
}

// The pointer and anchorCamera may be null; the other pointers are required. The result is
// computed in root space but written as the panel's local position, so the panel's parent has to
// share the root's local space.
bool AnchoredPopoverPositioner::Reposition(UIRect* root, UIRect* bounds, UIRect* panel, UIRect* pointer,
                                           Transform* anchor, const AnchoredPopoverPositionSettings& settings,
                                           AnchoredPopoverPlacement& placement, Camera* anchorCamera) {
    placement = {};
    if (root == nullptr || bounds == nullptr || panel == nullptr || anchor == nullptr)
        return false;
    const float m = settings.EdgeMargin;
    const float g = settings.AnchorGap;

    boundsCorners_ = bounds->GetWorldCorners();
    std::array<Vector2, 4> local;
    for (int i = 0; i < 4; ++i)
        local[i] = root->InverseTransformPoint(boundsCorners_[i]).XY();
    const Rect boundsRect = BoundingBox(local);

    // Has to run before the panel's rect is read below, since a new width can reflow the content
    // to a new height.
    if (settings.FitPanelWidth)
        FitPanelWidth(*panel, boundsRect, m, settings.PreferredPanelWidth);

    Camera* rootCamera = CameraOfCanvasAbove(root->Object());
    // A camera from the caller wins. An anchor outside any canvas gets none by itself, so a scene
    // object seen by a camera needs it passed in.
    Camera* camera = anchorCamera != nullptr ? anchorCamera : CameraOfCanvasAbove(anchor->Object());

    Rect anchorRect;
    auto* anchorUI = dynamic_cast<UIRect*>(anchor);
    // An anchor that is no UIRect, or whose rect is not wanted, becomes a zero-size box at its
    // position, and the gap is then measured from that point.
    if (settings.UseAnchorRect && anchorUI != nullptr) {
        anchorCorners_ = anchorUI->GetWorldCorners();
        for (int i = 0; i < 4; ++i)
            local[i] = ToRootSpace(*root, rootCamera, *anchor, camera, anchorCorners_[i]);
        anchorRect = BoundingBox(local);
    } else {
        anchorRect = Rect(ToRootSpace(*root, rootCamera, *anchor, camera, anchor->Position()), {0, 0});
    }

    const Rect panelRect = panel->GetRect();
    const float w = panelRect.width;
    const float h = panelRect.height;
    const Vector2 pivot = panel->Pivot();

    // With bounds y from -300 to 300, margin 20, gap 10, height 200 and an anchor from 40 to 100,
    // 210 is required; above has 180 and below has 320, so the panel goes below even when above is
    // preferred.
    const float required = h + g;
    const float above = (boundsRect.yMax() - m) - anchorRect.yMax();
    const float belowRoom = anchorRect.yMin() - (boundsRect.yMin() + m);
    bool below;
    if (settings.PreferBelow)
        below = belowRoom >= required ? true : (above >= required ? false : belowRoom >= above);
    else
        below = above >= required ? false : (belowRoom >= required ? true : belowRoom >= above);

    // Offsets by the pivot so that the panel's near edge lies one gap from the anchor. In the
    // example above, with pivot.y 0.5, y is 40 - 10 - 100 = -70 and the panel's top is at 30.
    float y = below ? anchorRect.yMin() - g - h * (1 - pivot.y) : anchorRect.yMax() + g + h * pivot.y;
    const float lowest = boundsRect.yMin() + m + h * pivot.y;
    const float highest = boundsRect.yMax() - m - h * (1 - pivot.y);
    // When the panel and its margins are taller than the bounds, lowest exceeds highest, a range
    // std::clamp must not be given; the pivot then goes to the bounds' centre. The x axis below
    // follows the same rule.
    y = lowest <= highest ? std::clamp(y, lowest, highest) : boundsRect.Center().y;

    const float anchorX = anchorRect.Center().x;
    float x = anchorX;
    // The panel's outer edge lines up with the anchor's centre and the panel extends inward: with
    // anchorX 300 right of centre, width 200 and pivot.x 0.5, x is 200 and the panel spans 100 to
    // 300. An anchor exactly at the centre gets no shift.
    if (settings.HorizontalPlacement == AnchoredPopoverHorizontalPlacement::TowardBoundsCenter) {
        if (anchorX > boundsRect.Center().x)
            x -= w * (1 - pivot.x);
        else if (anchorX < boundsRect.Center().x)
            x += w * pivot.x;
    }
    const float leftmost = boundsRect.xMin() + m + w * pivot.x;
    const float rightmost = boundsRect.xMax() - m - w * (1 - pivot.x);
    x = leftmost <= rightmost ? std::clamp(x, leftmost, rightmost) : boundsRect.Center().x;

    panel->SetLocalPosition({x, y, panel->LocalPosition().z});
    if (pointer != nullptr)
        PlacePointer(*root, *panel, *pointer, anchorRect.Center(), below);

    placement = AnchoredPopoverPlacement{boundsRect, anchorRect, {x, y}, w, below};
    return true;
}

// A preferred width is used up to the available width; without one the current width is only ever
// reduced. With bounds 500 wide and margin 20, 460 is available: a preferred 600 becomes 460,
// while a current 300 with no preference stays.
void AnchoredPopoverPositioner::FitPanelWidth(UIRect& panel, const Rect& bounds, float margin,
                                              float preferredWidth) {
    const float available = std::max(1.0f, bounds.width - 2 * margin);
    const float current = panel.GetRect().width;
    const float target =
        preferredWidth > 0 ? std::min(preferredWidth, available) : std::min(current, available);
    // Spares a forced layout rebuild on repositions that leave the width as it was.
    if (ApproximatelyEqual(target, current))
        return;
    panel.SetSizeWithCurrentAnchors(UIRect::Axis::Horizontal, target);
    Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
}

// Under a shared canvas, or when neither object has one, the point converts directly and the
// cameras play no part. Otherwise it goes through screen coordinates first.
Vector2 AnchoredPopoverPositioner::ToRootSpace(UIRect& root, Camera* rootCamera, const Transform& anchor,
                                               Camera* anchorCamera, Vector3 world) const {
    if (Canvas::Of(anchor.Object()) == Canvas::Of(root.Object()))
        return root.InverseTransformPoint(world).XY();
    Vector2 screen = anchorCamera != nullptr ? anchorCamera->WorldToScreenPoint(world).XY() : world.XY();
    Vector2 point;
    if (rootCamera == nullptr && Canvas::Of(root.Object()) == nullptr)
        return root.InverseTransformPoint(Vector3(screen)).XY();
    Platform::UI::ScreenPointToLocalPointInRectangle(root, screen, point);
    return point;
}

// Handles a pointer parented to the panel or to the root; under any other parent it is left
// untouched.
void AnchoredPopoverPositioner::PlacePointer(UIRect& root, UIRect& panel, UIRect& pointer,
                                             Vector2 anchorCenter, bool below) {
    const Rect pointerRect = pointer.GetRect();
    const Vector2 pointerPivot = pointer.Pivot();
    if (pointer.Parent() == &panel) {
        const Rect panelRect = panel.GetRect();
        Vector3 inPanel = panel.InverseTransformPoint(root.TransformPoint(Vector3(anchorCenter)));
        // Keeps the pointer's full width within the panel's sides. If the pointer is wider than
        // the panel, the upper limit is raised to lo so the clamp range stays valid.
        float lo = panelRect.xMin() + pointerRect.width * pointerPivot.x;
        float hi = panelRect.xMax() - pointerRect.width * (1 - pointerPivot.x);
        float x = std::clamp(inPanel.x, lo, std::max(lo, hi));
        float y = below ? panelRect.yMax() + pointerRect.height * pointerPivot.y
                        : panelRect.yMin() - pointerRect.height * (1 - pointerPivot.y);
        pointer.SetLocalPosition({x, y, pointer.LocalPosition().z});
        Vector3 scale = pointer.LocalScale();
        // The sign is set from the side on each call rather than toggled, so repeated calls do not
        // flip the pointer back. A scale near zero becomes 1, as it would otherwise leave the
        // pointer flattened.
        float s = std::fabs(scale.y) < 1e-5f ? 1.0f : std::fabs(scale.y);
        pointer.SetLocalScale({scale.x, below ? -s : s, scale.z});
        return;
    }
    if (pointer.Parent() == &root) {
        const Rect panelRect = panel.GetRect();
        const Vector2 pivot = panel.Pivot();
        const Vector3 p = panel.LocalPosition();
        // Here the pointer's pivot stays one whole pointer width inside each side: a 200 wide
        // panel centred on x = 0 with a 30 wide pointer allows -70 to 70. A panel too narrow for
        // that puts the pointer at the panel's pivot.
        float lo = p.x - panelRect.width * pivot.x + pointerRect.width;
        float hi = p.x + panelRect.width * (1 - pivot.x) - pointerRect.width;
        float x = lo <= hi ? std::clamp(anchorCenter.x, lo, hi) : p.x;
        float y = below ? p.y + panelRect.height * (1 - pivot.y) : p.y - panelRect.height * pivot.y;
        pointer.SetLocalPosition({x, y, pointer.LocalPosition().z});
    }
}

} // namespace Marrowfen::Vantelle::Popovers
