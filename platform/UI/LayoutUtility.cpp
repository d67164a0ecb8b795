/*
 * Answers size queries for one rect by asking its enabled layout components and picking a single
 * value by priority. The three size getters share Property and differ only in the value they read
 * and, for the preferred size, a lower bound. Axis 0 is horizontal; any other number is taken as
 * vertical.
 */
#include "platform/UI/LayoutUtility.h"

#include <algorithm>
#include <functional>

#include "platform/Engine/SceneObject.h"
#include "platform/UI/ILayoutElement.h"
#include "platform/UI/LayoutElement.h"

namespace Platform::UI {

namespace {
float Property(const Engine::UIRect& rect, const std::function<float(const ILayoutElement&)>& get,
               float fallback) {
    int bestPriority = -1000000;
    float best = fallback;
    bool found = false;
    for (ILayoutElement* e : rect.Object().GetComponents<ILayoutElement>()) {
        if (auto* c = dynamic_cast<Engine::Component*>(e); c && !c->Enabled())
            continue;
        float v = get(*e);
        // A negative value means the component has no say: with -1 at priority 1 and 30 at
        // priority 0, the result is 30.
        if (v < 0)
            continue;
        int p = e->LayoutPriority();
        // The found flag lets the first usable value win whatever its priority, even one below the
        // starting number.
        if (!found || p > bestPriority) {
            best = v;
            bestPriority = p;
            found = true;
        } else if (p == bestPriority) {
            best = std::max(best, v);
        }
    }
    return best;
}
} // namespace

float LayoutUtility::GetMinSize(const Engine::UIRect& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const Engine::UIRect& rect, int axis) {
    float pref = axis == 0 ? Property(
                                 rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                           : Property(
                                 rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0);
    // The two sizes are resolved separately and may come from different components, so the
    // preferred one can be the smaller.
    return std::max(pref, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const Engine::UIRect& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

bool LayoutUtility::IgnoresLayout(const Engine::UIRect& rect) {
    // One enabled component with the flag is enough; priorities play no part.
    for (LayoutElement* e : rect.Object().GetComponents<LayoutElement>())
        if (e->Enabled() && e->ignoreLayout)
            return true;
    return false;
}

} // namespace Platform::UI
