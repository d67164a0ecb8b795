#pragma once
// ContentSizeFitter: sizes its own rect to the min or preferred size of its content (a text, a
// layout group) along each axis it is asked to.
#include "platform/Engine/Component.h"
#include "platform/UI/ILayoutElement.h"

namespace Platform::UI {

class ContentSizeFitter : public Engine::Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Awake() override;
    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool DescribeLayoutInputs(std::vector<float>& out) const override {
        out.insert(out.end(), {static_cast<float>(horizontalFit), static_cast<float>(verticalFit)});
        return true;
    }

private:
    void Fit(int axis);
};

} // namespace Platform::UI
