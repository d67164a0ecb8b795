/*
 * Declares the scroll component's settings, its drag handlers and the state that ties them to
 * LateUpdate. A drag stores its start in the private fields, LateUpdate derives the velocity from
 * successive positions, and the normalized accessors read or move the same content directly.
 */
#pragma once
// ScrollArea: a viewport showing part of a larger content rect, moved by dragging, with inertia
// after release and an elastic (or clamped) edge. Normalized positions run 0..1 per axis
// (0 left or bottom); onValueChanged reports them whenever the content moves.
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/Signal.h"
#include "platform/Engine/UIRect.h"
#include "platform/Input/EventHandlers.h"

namespace Platform::UI {

class ScrollArea : public Engine::Component,
                   public Input::IBeginDragHandler,
                   public Input::IDragHandler,
                   public Input::IEndDragHandler {
public:
    // Unrestricted applies no edge correction, Elastic lets a drag overshoot and springs back,
    // Clamped stops at the edge.
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Engine::Ref<Engine::UIRect> content;
    Engine::Ref<Engine::UIRect> viewport; // the own rect when not set
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // The spring's smoothing time in seconds; larger values return more slowly.
    float elasticity = 0.1f;
    bool inertia = true;
    // The share of the velocity left after one second of gliding.
    float decelerationRate = 0.135f;
    Engine::Signal<Engine::Vector2> onValueChanged;

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    void OnBeginDrag(Input::PointerEventData& event) override;
    void OnDrag(Input::PointerEventData& event) override;
    void OnEndDrag(Input::PointerEventData& event) override;

    Engine::Vector2 Velocity() const { return velocity_; }
    // Takes effect in the next LateUpdate without a drag. With inertia off, it is cleared there
    // unless an elastic edge is pulling back.
    void SetVelocity(Engine::Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    Engine::Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Engine::Vector2 value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }

private:
    // A box in the view's local space, so that content and view can be compared directly.
    struct Bounds {
        Engine::Vector2 min;
        Engine::Vector2 max;
        Engine::Vector2 Size() const { return max - min; }
    };
    Engine::UIRect& ViewRect() const;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    Engine::Vector2 CalculateOffset(Engine::Vector2 delta) const;
    void SetContentAnchoredPosition(Engine::Vector2 position);
    void SetNormalizedPositionOnAxis(float value, int axis);
    void NotifyIfMoved();

    // In anchored position units per second.
    Engine::Vector2 velocity_;
    bool dragging_ = false;
    // Both start values are valid only while dragging_ is set.
    Engine::Vector2 pointerStartLocal_;
    Engine::Vector2 contentStart_;
    Engine::Vector2 previousPosition_;
    bool hasPrevious_ = false;
    // Far outside real positions, to mark that nothing has been reported yet.
    Engine::Vector2 lastReported_{-1e30f, -1e30f};
};

} // namespace Platform::UI
