#include "platform/UI/LayoutRebuilder.h"

#include "platform/Engine/SceneObject.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/ILayoutElement.h"

namespace Platform::UI {

namespace {

template <class F> void ForEnabled(Engine::SceneObject& object, F&& f) {
    for (Engine::Component* c : object.Components())
        if (c->Enabled())
            f(*c);
}

void InputUp(Engine::SceneObject& object, bool horizontal) {
    if (!object.ActiveInHierarchy())
        return;
    for (Engine::SceneObject* child : object.Children())
        InputUp(*child, horizontal);
    ForEnabled(object, [horizontal](Engine::Component& c) {
        if (auto* e = dynamic_cast<ILayoutElement*>(&c)) {
            if (horizontal)
                e->CalculateLayoutInputHorizontal();
            else
                e->CalculateLayoutInputVertical();
        }
    });
}

void SetDown(Engine::SceneObject& object, bool horizontal) {
    if (!object.ActiveInHierarchy())
        return;
    // A fitter sizes the object before a group on it places the children inside.
    auto controllers = object.GetComponents<ILayoutController>();
    for (int pass = 0; pass < 2; ++pass)
        for (ILayoutController* l : controllers) {
            auto* c = dynamic_cast<Engine::Component*>(l);
            if (c == nullptr || !c->Enabled())
                continue;
            bool isGroup = dynamic_cast<ILayoutElement*>(l) != nullptr;
            if (isGroup != (pass == 1))
                continue;
            if (horizontal)
                l->SetLayoutHorizontal();
            else
                l->SetLayoutVertical();
        }
    for (Engine::SceneObject* child : object.Children())
        SetDown(*child, horizontal);
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::UIRect& rect) {
    Engine::SceneObject& root = rect.Object();
    InputUp(root, true);
    SetDown(root, true);
    InputUp(root, false);
    SetDown(root, false);
}

void LayoutRebuilder::RebuildAll() {
    for (Canvas* canvas : Engine::FindObjectsOfType<Canvas>()) {
        if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas())
            continue;
        canvas->UpdateRootRect();
        if (auto* rect = canvas->Object().GetUIRect())
            ForceRebuildLayoutImmediate(*rect);
    }
}

} // namespace Platform::UI
