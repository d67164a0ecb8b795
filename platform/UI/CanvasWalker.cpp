/*
 * Walks a canvas batch depth first, parents before children, and carries the alpha, raycast and
 * clip state down to each graphic. Walk seeds that state from the groups above the batch, and
 * Visit refines it at each object. Batches supplies the canvases to start from, sorted by sorting
 * order.
 */
#include "platform/UI/CanvasWalker.h"

#include <algorithm>

#include "platform/Engine/SceneObject.h"
#include "platform/UI/GroupAlpha.h"
#include "platform/UI/RectMask.h"

namespace Platform::UI {

namespace {

// No value in a means no clip yet. Rects that do not meet give a zero size, not a negative one: if
// a ends at x 100 and b starts at 150, both x0 and the right edge become 150.
std::optional<Engine::Rect> Intersect(const std::optional<Engine::Rect>& a, const Engine::Rect& b) {
    if (!a)
        return b;
    float x0 = std::max(a->xMin(), b.xMin());
    float y0 = std::max(a->yMin(), b.yMin());
    float x1 = std::min(a->xMax(), b.xMax());
    float y1 = std::min(a->yMax(), b.yMax());
    return Engine::Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// The state is passed by value, so what an object changes reaches its subtree but not its
// siblings.
void Visit(Engine::SceneObject& object, const Engine::SceneObject& batchObject, WalkState state,
           const CanvasWalker::Visitor& visitor) {
    if (!object.ActiveInHierarchy())
        return;
    // The batch's own object is exempt, or a nested overriding canvas would skip itself.
    if (&object != &batchObject)
        if (auto* c = object.GetComponent<Canvas>(); c && c->Enabled() && c->overrideSorting)
            return;
    for (GroupAlpha* g : object.GetComponents<GroupAlpha>()) {
        if (!g->Enabled())
            continue;
        float a = std::clamp(g->alpha, 0.0f, 1.0f);
        // Ignoring the parents replaces the inherited values: with 0.5 inherited and 0.5 here, the
        // result is 0.5 instead of 0.25.
        if (g->ignoreParentGroups) {
            state.alpha = a;
            state.raycastable = g->blocksRaycasts;
        } else {
            state.alpha *= a;
            state.raycastable = state.raycastable && g->blocksRaycasts;
        }
    }
    bool masked = false;
    // Handled before the graphics, so the mask clips those on its own object too.
    if (auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
        state.clip = Intersect(state.clip, mask->ScreenRect());
        masked = true;
        if (visitor.enterMask)
            visitor.enterMask(state);
    }
    for (Graphic* g : object.GetComponents<Graphic>())
        if (g->Enabled() && visitor.graphic)
            visitor.graphic(*g, state);
    for (Engine::SceneObject* child : object.Children())
        Visit(*child, batchObject, state, visitor);
    // The state still holds this mask's clip, not the outer one.
    if (masked && visitor.leaveMask)
        visitor.leaveMask(state);
}

} // namespace

void CanvasWalker::Walk(Canvas& batch, const Visitor& visitor) {
    WalkState state;
    // Starts at the parent because Visit applies the batch object's own groups; starting lower
    // would count them twice.
    if (Engine::SceneObject* parent = batch.Object().Parent()) {
        state.alpha = GroupAlpha::AlphaAt(*parent);
        state.raycastable = GroupAlpha::BlocksRaycastsAt(*parent);
    }
    Visit(batch.Object(), batch.Object(), state, visitor);
}

std::vector<Canvas*> CanvasWalker::Batches() {
    std::vector<Canvas*> batches;
    for (Canvas* c : Engine::FindObjectsOfType<Canvas>())
        if (c->IsActiveAndEnabled() && (c->IsRootCanvas() || c->overrideSorting))
            batches.push_back(c);
    // A stable sort keeps canvases of equal order in the sequence they were found.
    std::stable_sort(batches.begin(), batches.end(), [](Canvas* a, Canvas* b) {
        return a->EffectiveSortingOrder() < b->EffectiveSortingOrder();
    });
    return batches;
}

} // namespace Platform::UI
