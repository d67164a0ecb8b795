/*
 * Stores layout sizes as plain fields and returns them unchanged through the ILayoutElement
 * getters, with nothing computed or clamped, so an edit shows at the next query.
 */
#pragma once
// LayoutElement: sizes that override what an element's content reports (-1 leaves one unset).
#include "platform/Engine/Component.h"
#include "platform/UI/ILayoutElement.h"

namespace Platform::UI {

class LayoutElement : public Engine::Component, public ILayoutElement {
public:
    // Not part of ILayoutElement, so a caller needs this class to read it.
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    // Starts at 1, above the 0 that ILayoutElement reports by default.
    int layoutPriority = 1;

    float MinWidth() const override { return minWidth; }
    float PreferredWidth() const override { return preferredWidth; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleHeight() const override { return flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }
};

} // namespace Platform::UI
