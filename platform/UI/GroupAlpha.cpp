/*
 * Answers what the enabled groups on an object and its ancestors add up to, by walking up the
 * parents anew on each query and caching nothing.
 */
#include "platform/UI/GroupAlpha.h"

#include <algorithm>

#include "platform/Engine/SceneObject.h"

namespace Platform::UI {

namespace {
template <class F> void ForGroups(const Engine::SceneObject& object, F&& f) {
    for (const Engine::SceneObject* o = &object; o != nullptr; o = o->Parent()) {
        bool stop = false;
        for (GroupAlpha* g : o->GetComponents<GroupAlpha>()) {
            if (!g->Enabled())
                continue;
            f(*g);
            // The walk stops after the whole object is visited, so the other enabled groups on it
            // still count, whatever their order.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop)
            return;
    }
}
} // namespace

float GroupAlpha::AlphaAt(const Engine::SceneObject& object) {
    float a = 1;
    // Nested groups at 0.5 and 0.5 give 0.25.
    ForGroups(object, [&a](const GroupAlpha& g) { a *= std::clamp(g.alpha, 0.0f, 1.0f); });
    return a;
}

bool GroupAlpha::InteractableAt(const Engine::SceneObject& object) {
    bool yes = true;
    ForGroups(object, [&yes](const GroupAlpha& g) { yes = yes && g.interactable; });
    return yes;
}

bool GroupAlpha::BlocksRaycastsAt(const Engine::SceneObject& object) {
    bool yes = true;
    ForGroups(object, [&yes](const GroupAlpha& g) { yes = yes && g.blocksRaycasts; });
    return yes;
}

} // namespace Platform::UI
