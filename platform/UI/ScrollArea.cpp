/*
 * Moves a content rect behind a view by writing its anchored position, from drags, from inertia
 * and edge correction in LateUpdate, or from a normalized position set by code. ContentBounds and
 * ViewBounds bring both rects into the view's local space, and CalculateOffset derives from them
 * how far the content has left an edge uncovered. The drag handlers fix the position while the
 * pointer is down; LateUpdate measures the velocity then and spends it after release. Each route
 * ends in NotifyIfMoved, which filters out unchanged positions.
 */
#include "platform/UI/ScrollArea.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Time.h"
#include "platform/UI/Canvas.h"

namespace Platform::UI {

using Engine::Vector2;

namespace {

// Gives the part of an overshoot that stays visible, with its sign. It grows ever more slowly and
// stays below the view size: 100 past the edge of a view of 200 gives about 43.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0)
        return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards target, as used for elastic edges.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // A cheap approximation of exp(-x), which keeps the spring stable on long frames.
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // True when the step reached or passed the target; the value then stops there with zero
    // velocity instead of swinging back. The division needs dt above zero, which LateUpdate
    // checks.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = (output - target) / dt;
    }
    return output;
}

} // namespace

void ScrollArea::Awake() {
    Object().EnsureUIRect();
}

void ScrollArea::OnDisable() {
    // Without this reset, a drag or glide cut short by disabling would carry on once the component
    // is enabled again.
    dragging_ = false;
    velocity_ = {};
}

Engine::UIRect& ScrollArea::ViewRect() const {
    if (Engine::UIRect* v = viewport.Get())
        return *v;
    return Object().EnsureUIRect();
}

ScrollArea::Bounds ScrollArea::ViewBounds() const {
    Engine::Rect r = ViewRect().GetRect();
    return {r.Min(), r.Max()};
}

ScrollArea::Bounds ScrollArea::ContentBounds() const {
    Engine::UIRect* c = content.Get();
    if (c == nullptr)
        return {};
    Engine::UIRect& view = ViewRect();
    // Starts inside out, so that the first corner sets both ends. All four corners are needed
    // because the content may be rotated or scaled relative to the view.
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (auto& corner : c->GetWorldCorners()) {
        Vector2 p = view.InverseTransformPoint(corner).XY();
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view behaves as if it filled it, around its pivot.
    Bounds v = ViewBounds();
    Vector2 pivot = c->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float diff = v.Size()[axis] - b.Size()[axis];
        // With a view 200 high, content 100 high and pivot y 1, the whole difference goes below
        // the content, so small content rests at the top.
        if (diff > 0) {
            b.min[axis] -= diff * pivot[axis];
            b.max[axis] += diff * (1 - pivot[axis]);
        }
    }
    return b;
}

// Returns the correction which, added to a move by delta, closes the gap at an edge; zero when the
// view stays covered. For a view from 0 to 100 and content from 0 to 300, a delta of 20 leaves a
// gap on the left and gives -20. Locked axes stay zero.
Vector2 ScrollArea::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted || content.IsMissing())
        return offset;
    Bounds v = ViewBounds();
    Bounds c = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical))
            continue;
        float min = c.min[axis] + delta[axis];
        float max = c.max[axis] + delta[axis];
        if (axis == 0) {
            if (min > v.min[axis])
                offset[axis] = v.min[axis] - min;
            else if (max < v.max[axis])
                offset[axis] = v.max[axis] - max;
        } else {
            if (max < v.max[axis])
                offset[axis] = v.max[axis] - max;
            else if (min > v.min[axis])
                offset[axis] = v.min[axis] - min;
        }
    }
    return offset;
}

void ScrollArea::SetContentAnchoredPosition(Vector2 position) {
    Engine::UIRect* c = content.Get();
    if (c == nullptr)
        return;
    Vector2 current = c->AnchoredPosition();
    if (!horizontal)
        position.x = current.x;
    if (!vertical)
        position.y = current.y;
    if (position == current)
        return;
    c->SetAnchoredPosition(position);
}

void ScrollArea::OnBeginDrag(Input::PointerEventData& event) {
    if (event.button != Input::PointerButton::Left || !IsActiveAndEnabled() || content.IsMissing())
        return;
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(ViewRect(), event.position, local))
        return;
    // OnDrag works from these two start values, not from the last event, so edge corrections don't
    // add up over a drag.
    pointerStartLocal_ = local;
    contentStart_ = content->AnchoredPosition();
    velocity_ = {};
    dragging_ = true;
}

void ScrollArea::OnDrag(Input::PointerEventData& event) {
    if (!dragging_ || event.button != Input::PointerButton::Left || content.IsMissing())
        return;
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(ViewRect(), event.position, local))
        return;
    Vector2 position = contentStart_ + (local - pointerStartLocal_);
    // The bounds describe the content where it is now, so the offset is asked for the difference
    // between wanted and current position.
    Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Vector2 viewSize = ViewBounds().Size();
        // The offset has already put the content back at the edge; this lets part of the overshoot
        // through again. An offset of -100 in a view of 200 ends about 43 beyond the edge.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0)
                position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
    SetContentAnchoredPosition(position);
    NotifyIfMoved();
}

void ScrollArea::OnEndDrag(Input::PointerEventData& event) {
    // The velocity is kept, because LateUpdate turns it into the glide after release.
    if (event.button == Input::PointerButton::Left)
        dragging_ = false;
}

void ScrollArea::LateUpdate() {
    Engine::UIRect* c = content.Get();
    if (c == nullptr)
        return;
    float dt = Engine::Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                float smooth = elasticity;
                // The spring's target is the position with the gap closed. It starts from the
                // current velocity, so a glide runs into the edge without a jump.
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, smooth, dt);
                if (std::fabs(speed) < 1)
                    speed = 0;
                velocity_[axis] = speed;
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: at 0.135, a speed of
                // 1000 is down to 135 after one second. Below 1 it is cut to zero, as it would
                // otherwise only creep towards it.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[axis]) < 1)
                    velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            Vector2 clampOffset = CalculateOffset(position - c->AnchoredPosition());
            position += clampOffset;
        }
        SetContentAnchoredPosition(position);
    }
    // Blends in the speed of the last frame, at 0.02 s with a weight of 0.2, so one uneven frame
    // doesn't decide the glide. Without hasPrevious_, the first frame would measure a jump from
    // the zero position.
    if (dragging_ && inertia && dt > 0 && hasPrevious_) {
        Vector2 newVelocity = (c->AnchoredPosition() - previousPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
    }
    previousPosition_ = c->AnchoredPosition();
    hasPrevious_ = true;
    NotifyIfMoved();
}

void ScrollArea::NotifyIfMoved() {
    if (content.IsMissing())
        return;
    Vector2 now = NormalizedPosition();
    if (now == lastReported_)
        return;
    bool first = lastReported_.x < -1e29f;
    // Stored before raising, so a listener that moves the content again compares against the new
    // value. The very first reading is stored without raising.
    lastReported_ = now;
    if (!first)
        onValueChanged.Raise(now);
}

Vector2 ScrollArea::NormalizedPosition() const {
    if (content.IsMissing())
        return {};
    Bounds v = ViewBounds();
    Bounds c = ContentBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = c.Size()[axis] - v.Size()[axis];
        if (hidden <= 0.0001f)
            out[axis] = v.min[axis] > c.min[axis] + 0.001f ? 1.0f : 0.0f;
        else
            out[axis] = (v.min[axis] - c.min[axis]) / hidden;
    }
    return out;
}

void ScrollArea::SetNormalizedPosition(Vector2 value) {
    // Each axis reports for itself, so listeners may hear twice, first with only x changed.
    SetNormalizedPositionOnAxis(value.x, 0);
    SetNormalizedPositionOnAxis(value.y, 1);
}

void ScrollArea::SetNormalizedPositionOnAxis(float value, int axis) {
    Engine::UIRect* c = content.Get();
    if (c == nullptr)
        return;
    Bounds v = ViewBounds();
    Bounds b = ContentBounds();
    float hidden = b.Size()[axis] - v.Size()[axis];
    // The inverse of NormalizedPosition: with 200 hidden and the view starting at 0, a value of
    // 0.25 puts the content's start at -50. Values outside 0..1 are not clamped and move it past
    // the edge.
    float targetMin = v.min[axis] - value * hidden;
    float shift = targetMin - b.min[axis];
    // Shifts this small are dropped, and the velocity then stays as it is.
    if (std::fabs(shift) <= 0.01f)
        return;
    Vector2 position = c->AnchoredPosition();
    position[axis] += shift;
    c->SetAnchoredPosition(position);
    velocity_[axis] = 0;
    NotifyIfMoved();
}

} // namespace Platform::UI
