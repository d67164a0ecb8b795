#pragma once
// What a layout asks of an element. Values below zero mean "not set" for LayoutElement.
#include <vector>

namespace Platform::UI {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

// Something that sets rect sizes: a layout group sets its children, a fitter its own rect.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Appends the settings its layout depends on beyond the rects and sizes of its own subtree,
    // so that a pass is skipped while none of them changed. A controller that returns false (the
    // default: one that reads other objects, say) has its canvas laid out every time.
    virtual bool DescribeLayoutInputs(std::vector<float>&) const { return false; }
};

} // namespace Platform::UI
