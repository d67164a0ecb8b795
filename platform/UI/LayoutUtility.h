#pragma once
// Reads an element's layout sizes from all its ILayoutElement components: the highest priority
// that sets a value wins, and among equals the largest.
#include "platform/Engine/UIRect.h"

namespace Platform::UI {

class LayoutUtility {
public:
    static float GetMinSize(const Engine::UIRect& rect, int axis);
    static float GetPreferredSize(const Engine::UIRect& rect, int axis); // at least the min size
    static float GetFlexibleSize(const Engine::UIRect& rect, int axis);
    static bool IgnoresLayout(const Engine::UIRect& rect);
};

} // namespace Platform::UI
