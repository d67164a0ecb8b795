/*
 * Computes a UI rectangle from anchors, pivot, size delta and anchored position. GetRect asks
 * ParentRect, which asks the parent's GetRect, until a parent that is not a UIRect ends the chain
 * with the root rectangle. Nothing computed is stored, so a change to a parent or to the screen
 * size shows at the next query.
 */
#include "platform/Engine/UIRect.h"

#include "platform/Engine/Screen.h"

namespace Platform::Engine {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
// The weight is per axis and not clamped, so a pivot outside 0 to 1 extrapolates past the anchors.
Vector2 LerpUnclamped(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
} // namespace

Vector2 UIRect::OffsetMin() const {
    return anchoredPosition_ - Mul(sizeDelta_, pivot_);
}

Vector2 UIRect::OffsetMax() const {
    return anchoredPosition_ + Mul(sizeDelta_, Vector2::One() - pivot_);
}

void UIRect::SetOffsetMin(Vector2 v) {
    // The opposite corner stays put. With size 100, pivot 0.5 and position 0, the offsets are -50
    // and 50; setting the minimum to -30 gives size 80 and position 10, and the maximum is still
    // 50.
    Vector2 delta = v - OffsetMin();
    sizeDelta_ -= delta;
    anchoredPosition_ += Mul(delta, Vector2::One() - pivot_);
}

void UIRect::SetOffsetMax(Vector2 v) {
    Vector2 delta = v - OffsetMax();
    sizeDelta_ += delta;
    anchoredPosition_ += Mul(delta, pivot_);
}

Vector2 UIRect::RootSize() const {
    if (rootSize_)
        return *rootSize_;
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

Rect UIRect::ParentRect() const {
    // The cast also yields null when there is no parent, so a scene root uses the root rectangle
    // too.
    if (auto* parent = dynamic_cast<const UIRect*>(Parent()))
        return parent->GetRect();
    Vector2 size = RootSize();
    return Rect(size * -0.5f, size);
}

Rect UIRect::GetRect() const {
    Rect parent = ParentRect();
    Vector2 size = Mul(anchorMax_ - anchorMin_, parent.Size()) + sizeDelta_;
    return Rect(-Mul(pivot_, size), size);
}

Vector2 UIRect::AnchorReference() const {
    Rect parent = ParentRect();
    return parent.Min() + Mul(LerpUnclamped(anchorMin_, anchorMax_, pivot_), parent.Size());
}

Vector3 UIRect::LocalPosition() const {
    Vector2 p = AnchorReference() + anchoredPosition_;
    // Only z comes from the base class field; x and y are derived from the layout.
    return {p.x, p.y, localPosition_.z};
}

void UIRect::SetLocalPosition(Vector3 position) {
    // Stored relative to the present anchor point, so changing the anchors, the pivot or the
    // parent's size later moves the object.
    anchoredPosition_ = position.XY() - AnchorReference();
    localPosition_.z = position.z;
}

std::array<Vector3, 4> UIRect::GetLocalCorners() const {
    Rect r = GetRect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> UIRect::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    Matrix4x4 m = LocalToWorldMatrix();
    for (auto& c : corners)
        c = m.MultiplyPoint(c);
    return corners;
}

void UIRect::SetSizeWithCurrentAnchors(Axis axis, float size) {
    auto i = static_cast<std::size_t>(axis);
    Rect parent = ParentRect();
    // In a parent 400 wide with anchors at 0.25 and 0.75, the anchors span 200, so a size of 300
    // stores a delta of 100.
    sizeDelta_[i] = size - parent.Size()[i] * (anchorMax_[i] - anchorMin_[i]);
}

void UIRect::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    std::size_t axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.0f : 0.0f;
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    // The anchored position locates the pivot, hence the pivot's share of size. For inset 10, size
    // 100 and pivot 0.5, it is 60 from the left edge or -60 from the right.
    anchoredPosition_[axis] = end ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
}

} // namespace Platform::Engine
