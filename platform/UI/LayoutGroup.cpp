/*
 * Measures a group's children and then places them, one axis at a time, with axis 0 for x and 1
 * for y. The horizontal calculation comes first because it rebuilds the child list that the later
 * steps loop over. Both calculations store totals, which row and column groups read back with the
 * current rect when the Set steps write anchors, size and position into the children. A flexible
 * grid derives its row count from the current width, so the width has to be settled before its
 * vertical calculation.
 */
#include "platform/UI/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine/SceneObject.h"
#include "platform/UI/LayoutUtility.h"

namespace Platform::UI {

using Engine::UIRect;
using Engine::Vector2;

void LayoutGroup::Awake() {
    Object().EnsureUIRect();
}

// A setting added to the class must be appended here too, or a change to it alone could let the
// pass be skipped.
bool LayoutGroup::DescribeLayoutInputs(std::vector<float>& out) const {
    out.insert(out.end(), {padding.left, padding.right, padding.top, padding.bottom,
                           static_cast<float>(childAlignment)});
    return true;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (Engine::SceneObject* child : Object().Children()) {
        if (!child->ActiveInHierarchy())
            continue;
        UIRect* r = child->GetUIRect();
        if (r == nullptr || LayoutUtility::IgnoresLayout(*r))
            continue;
        rectChildren_.push_back(r);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalAlignment(childAlignment) : VerticalAlignment(childAlignment);
}

// Adds the padding to the content size and shares out what is left by the alignment factor. With
// 10 left and right, content of 200, a rect 300 wide and a factor of 0.5, the surplus of 80 gives
// 10 + 40 = 50. Content that is too large makes the surplus negative, and a factor above 0 then
// moves the start back.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    float available = Rect().GetRect().Size()[axis];
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(UIRect& child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, child.SizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(UIRect& child, int axis, float position, float size) {
    // Anchored at the top-left so positions read from the parent's top-left corner.
    Vector2 min = child.AnchorMin();
    Vector2 max = child.AnchorMax();
    min[axis] = axis == 0 ? 0.0f : 1.0f;
    // With both anchors at one point, sizeDelta is the size itself and not an offset from the
    // parent's size.
    max[axis] = min[axis];
    child.SetAnchors(min, max);
    Vector2 sizeDelta = child.SizeDelta();
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
    Vector2 pos = child.AnchoredPosition();
    // Moves from the edge to the pivot; y grows upward, so distances from the top turn negative.
    // Position 10, size 40 and pivot 0.5 give 30 on x and -30 on y.
    pos[axis] =
        axis == 0 ? position + size * child.Pivot()[axis] : -position - size * (1 - child.Pivot()[axis]);
    child.SetAnchoredPosition(pos);
}

// ---- horizontal and vertical ----

bool HorizontalOrVerticalLayoutGroup::DescribeLayoutInputs(std::vector<float>& out) const {
    LayoutGroup::DescribeLayoutInputs(out);
    out.insert(out.end(), {spacing, static_cast<float>(childForceExpandWidth),
                           static_cast<float>(childForceExpandHeight), static_cast<float>(childControlWidth),
                           static_cast<float>(childControlHeight)});
    return true;
}

// An uncontrolled child is rigid: its current size serves as both minimum and preferred. Force
// expand still raises its flexible value to 1, so its slot can grow while the child keeps its
// size.
void HorizontalOrVerticalLayoutGroup::ChildSizes(UIRect& child, int axis, bool controlSize, bool forceExpand,
                                                 float& min, float& preferred, float& flexible) const {
    if (!controlSize) {
        min = child.SizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand)
        flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = axis == 0 ? padding.Horizontal() : padding.Vertical();
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0;
    // True for the axis across the stacking direction: x in a vertical group, y in a horizontal
    // one. There the largest child decides; along the stack the children add up.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    for (UIRect* child : RectChildren()) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds one gap per child, which is one too many. Three children of 50 with spacing 10
    // and padding 20 come to 20 + 180 - 10 = 190.
    if (!alongOtherAxis && !RectChildren().empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = Rect().GetRect().Size()[axis];
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = AlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    if (alongOtherAxis) {
        float inner = size - (axis == 0 ? padding.Horizontal() : padding.Vertical());
        for (UIRect* child : RectChildren()) {
            float min = 0, preferred = 0, flexible = 0;
            ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A flexible child may take all the inner space, while a rigid one stops at its
            // preferred size: inner 180, min 50 and preferred 120 give 180 or 120. The max calls
            // keep the upper bound at or above min, which std::clamp requires.
            float required =
                std::clamp(inner, min, flexible > 0 ? std::max(size, min) : std::max(preferred, min));
            float start = StartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float offsetInCell = (required - child->SizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float itemFlexibleMultiplier = 0;
    float surplus = size - TotalPreferred(axis);
    if (surplus > 0) {
        // With no flexible child the whole block moves by the alignment; StartOffset adds the
        // padding itself, so it is taken out of the preferred total first. Otherwise the surplus
        // is split by flexible value: 100 over a flexible total of 2 gives 50 per unit.
        if (TotalFlexible(axis) == 0)
            pos = StartOffset(axis,
                              TotalPreferred(axis) - (axis == 0 ? padding.Horizontal() : padding.Vertical()));
        else
            itemFlexibleMultiplier = surplus / TotalFlexible(axis);
    }
    float minMaxLerp = 0;
    // Below the preferred total, each child gets the same fraction of its range: totals of 100 and
    // 300 in a size of 200 give 0.5. The test avoids dividing by zero.
    if (TotalMin(axis) != TotalPreferred(axis))
        minMaxLerp =
            Engine::Mathf::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
    for (UIRect* child : RectChildren()) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize =
            Engine::Mathf::LerpUnclamped(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the slot, which may be larger than an uncontrolled child.
        pos += childSize + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

// ---- grid ----

bool GridLayoutGroup::DescribeLayoutInputs(std::vector<float>& out) const {
    LayoutGroup::DescribeLayoutInputs(out);
    out.insert(out.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(startAxis),
                           static_cast<float>(constraint), static_cast<float>(constraintCount)});
    return true;
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(RectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = count;
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns. A flexible grid can shrink
        // to one column but prefers a roughly square shape, also 3 for 7 children.
        minColumns = preferredColumns = (n + count - 1) / count;
    } else {
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    SetLayoutInputForAxis(padding.Horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          padding.Horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1,
                          0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(RectChildren().size());
    int count = std::max(1, constraintCount);
    int minRows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = (n + count - 1) / count;
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = count;
    } else {
        float width = Rect().GetRect().width;
        // Adding one gap to the width lets each cell be counted with its own gap: a width of 320
        // with cells of 100 and spacing 10 gives 330.001 / 110, so 3. The 0.001 keeps rounding
        // from turning an exact fit into 2.
        int cellCountX =
            std::max(1, static_cast<int>(std::floor((width - padding.Horizontal() + spacing.x + 0.001f) /
                                                    (cellSize.x + spacing.x))));
        minRows = (n + cellCountX - 1) / cellCountX;
    }
    float minSpace = padding.Vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

// Each call writes position and size for its own axis, so both axes have to run.
void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = RectChildren();
    int n = static_cast<int>(children.size());
    // Returning here keeps the std::clamp calls below from getting an upper bound of 0 under a
    // lower bound of 1.
    if (n == 0)
        return;
    // Cell sizes are the grid's, set on both axes when the first axis is laid out.
    Vector2 size = Rect().GetRect().Size();
    int count = std::max(1, constraintCount);
    int cellCountX = 1;
    int cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = count;
        cellCountY = (n + count - 1) / count;
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = count;
        cellCountX = (n + count - 1) / count;
    } else {
        cellCountX =
            std::max(1, static_cast<int>(std::floor((size.x - padding.Horizontal() + spacing.x + 0.001f) /
                                                    (cellSize.x + spacing.x))));
        cellCountY =
            std::max(1, static_cast<int>(std::floor((size.y - padding.Vertical() + spacing.y + 0.001f) /
                                                    (cellSize.y + spacing.y))));
    }
    // The actual counts are the cells in use, so alignment works on the filled block: 2 children
    // where 3 columns fit are aligned as 2 columns.
    int cellsPerMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, n);
        actualY = std::clamp(cellCountY, 1, (n + cellsPerMainAxis - 1) / cellsPerMainAxis);
        // Overflowing rows count too: 5 children at 2 per row make 3 rows even when the height
        // fits 2.
        if (constraint != Constraint::FixedRowCount)
            actualY = (n + cellsPerMainAxis - 1) / cellsPerMainAxis;
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, n);
        actualX = std::clamp(cellCountX, 1, (n + cellsPerMainAxis - 1) / cellsPerMainAxis);
        if (constraint != Constraint::FixedColumnCount)
            actualX = (n + cellsPerMainAxis - 1) / cellsPerMainAxis;
    }
    Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                     actualY * cellSize.y + (actualY - 1) * spacing.y};
    float start = StartOffset(axis, required[axis]);
    for (int i = 0; i < n; ++i) {
        // At 3 per line, child 5 lands in column 2, row 1 when rows fill first, and in column 1,
        // row 2 when columns do.
        int posX = startAxis == Axis::Horizontal ? i % cellsPerMainAxis : i / cellsPerMainAxis;
        int posY = startAxis == Axis::Horizontal ? i / cellsPerMainAxis : i % cellsPerMainAxis;
        int pos = axis == 0 ? posX : posY;
        SetChildAlongAxis(*children[i], axis, start + (cellSize[axis] + spacing[axis]) * pos, cellSize[axis]);
    }
}

} // namespace Platform::UI
