#pragma once
// UIRect: the rectangle-layout transform of UI objects. Its rectangle follows the usual anchor
// arithmetic inside the parent's rectangle:
//   size          = (anchorMax - anchorMin) * parentSize + sizeDelta
//   local pos.xy  = parentRect.min + lerp(anchorMin, anchorMax, pivot) * parentSize + anchoredPosition
//   rect          = (-pivot * size, size), in its own local space
//   offsetMin     = anchoredPosition - sizeDelta * pivot
//   offsetMax     = anchoredPosition + sizeDelta * (1 - pivot)
// A UIRect whose parent is not a UIRect lays out inside a root rectangle centred on the parent's
// origin, of RootSize() (the screen size unless a canvas sets it with SetRootSize).
#include <array>
#include <optional>

#include "platform/Engine/Transform.h"

namespace Platform::Engine {

class UIRect : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 v) { pivot_ = v; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }

    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in its own local space.
    Rect GetRect() const;
    // The parent's rectangle (or the root rectangle), in the parent's local space.
    Rect ParentRect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Sets sizeDelta so that the rectangle's size along axis is size, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, inset from it, with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The size of the root rectangle when the parent is not a UIRect.
    Vector2 RootSize() const;
    void SetRootSize(Vector2 size) { rootSize_ = size; }
    void ClearRootSize() { rootSize_.reset(); }

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

private:
    friend class SceneObject;
    friend class Detail::World;
    explicit UIRect(SceneObject& owner) : Transform(owner) {}
    Vector2 AnchorReference() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 anchoredPosition_;
    std::optional<Vector2> rootSize_;
};

} // namespace Platform::Engine
