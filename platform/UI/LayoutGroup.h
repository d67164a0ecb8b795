/*
 * Splits group layout into a base that keeps the child list and the totals per axis, a shared
 * algorithm for rows and columns, and a grid. The calculation steps fill the totals, the size
 * getters report them to whoever lays out the group itself, and the Set steps place the children.
 * The horizontal calculation must run first, because it is the one that rebuilds the child list.
 */
#pragma once
// LayoutGroup: the base of the groups that place their children. Children with a layout element
// that ignores layout, and inactive children, are left alone. Positions count from the top-left.
#include <vector>

#include "platform/Engine/Component.h"
#include "platform/Engine/UIRect.h"
#include "platform/UI/ILayoutElement.h"
#include "platform/UI/TextAnchor.h"

namespace Platform::UI {

struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

class LayoutGroup : public Engine::Component, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void Awake() override;
    void CalculateLayoutInputHorizontal() override;
    bool DescribeLayoutInputs(std::vector<float>& out) const override;

    float MinWidth() const override { return totalMin_[0]; }
    float PreferredWidth() const override { return totalPreferred_[0]; }
    float FlexibleWidth() const override { return totalFlexible_[0]; }
    float MinHeight() const override { return totalMin_[1]; }
    float PreferredHeight() const override { return totalPreferred_[1]; }
    float FlexibleHeight() const override { return totalFlexible_[1]; }

protected:
    // Asks EnsureUIRect on each call, so no pointer to the group's own rect is cached.
    Engine::UIRect& Rect() const { return Object().EnsureUIRect(); }
    const std::vector<Engine::UIRect*>& RectChildren() const { return rectChildren_; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float TotalMin(int axis) const { return totalMin_[axis]; }
    float TotalPreferred(int axis) const { return totalPreferred_[axis]; }
    float TotalFlexible(int axis) const { return totalFlexible_[axis]; }
    float AlignmentOnAxis(int axis) const;
    // Where content of this size (without padding) starts along the axis.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    static void SetChildAlongAxis(Engine::UIRect& child, int axis, float position);
    static void SetChildAlongAxis(Engine::UIRect& child, int axis, float position, float size);

private:
    // Pointers to the children's rects, not owned. They reflect the children as of the last
    // horizontal calculation, so that has to run again after children are added, removed or
    // switched on or off.
    std::vector<Engine::UIRect*> rectChildren_;
    // Index 0 is width and 1 is height. Minimum and preferred totals include the padding.
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

// Both directions share one algorithm: isVertical gives the stacking direction, and together with
// the axis it decides whether child sizes add up or the largest one counts.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    // When off, a child keeps its own size on that axis and the group just places it inside its
    // slot.
    bool childControlWidth = false;
    bool childControlHeight = false;

    bool DescribeLayoutInputs(std::vector<float>& out) const override;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void ChildSizes(Engine::UIRect& child, int axis, bool controlSize, bool forceExpand, float& min,
                    float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    // Relies on the child list gathered by the horizontal calculation.
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

// Gives each child the same cellSize; the children's own sizes are not measured.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Engine::Vector2 cellSize{100, 100};
    Engine::Vector2 spacing;
    Axis startAxis = Axis::Horizontal; // cells fill rows first, from the upper left
    Constraint constraint = Constraint::Flexible;
    // Used by the two fixed constraints, where values below 1 count as 1; a flexible grid places
    // its cells without it.
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    bool DescribeLayoutInputs(std::vector<float>& out) const override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
};

} // namespace Platform::UI
