#pragma once
// Runs one event on one scene object: every enabled component of the object that implements the
// handler gets it. GetEventHandler and ExecuteHierarchy walk up to the nearest ancestor that has one.
#include "platform/Engine/SceneObject.h"
#include "platform/Input/EventHandlers.h"

namespace Platform::Input {

class ExecuteEvents {
public:
    template <class H> using Function = void (H::*)(PointerEventData&);

    // True when the object has an enabled handler of H.
    template <class H> static bool CanHandle(const SceneObject& object) {
        if (object.IsDestroyed() || !object.ActiveInHierarchy())
            return false;
        for (H* h : object.GetComponents<H>())
            if (auto* c = dynamic_cast<Engine::Component*>(h); c == nullptr || c->IsActiveAndEnabled())
                return true;
        return false;
    }

    // Runs the handler on every enabled H of the object; true when at least one ran.
    template <class H>
    static bool Execute(SceneObject* object, PointerEventData& event, Function<H> function) {
        if (object == nullptr || !CanHandle<H>(*object))
            return false;
        Ref<SceneObject> guard(object);
        bool ran = false;
        for (H* h : object->GetComponents<H>()) {
            if (guard.IsMissing())
                break;
            auto* c = dynamic_cast<Engine::Component*>(h);
            if (c != nullptr && !c->IsActiveAndEnabled())
                continue;
            (h->*function)(event);
            ran = true;
        }
        return ran;
    }

    // The object itself or its nearest ancestor that can handle H, or null.
    template <class H> static SceneObject* GetEventHandler(SceneObject* object) {
        for (SceneObject* o = object; o != nullptr; o = o->Parent())
            if (CanHandle<H>(*o))
                return o;
        return nullptr;
    }

    // Executes on the nearest handler up the hierarchy; returns the object that handled it, or null.
    template <class H>
    static SceneObject* ExecuteHierarchy(SceneObject* object, PointerEventData& event, Function<H> function) {
        SceneObject* target = GetEventHandler<H>(object);
        if (target != nullptr)
            Execute<H>(target, event, function);
        return target;
    }

    static constexpr Function<IPointerEnterHandler> pointerEnterHandler =
        &IPointerEnterHandler::OnPointerEnter;
    static constexpr Function<IPointerExitHandler> pointerExitHandler = &IPointerExitHandler::OnPointerExit;
    static constexpr Function<IPointerDownHandler> pointerDownHandler = &IPointerDownHandler::OnPointerDown;
    static constexpr Function<IPointerUpHandler> pointerUpHandler = &IPointerUpHandler::OnPointerUp;
    static constexpr Function<IPointerClickHandler> pointerClickHandler =
        &IPointerClickHandler::OnPointerClick;
    static constexpr Function<IBeginDragHandler> beginDragHandler = &IBeginDragHandler::OnBeginDrag;
    static constexpr Function<IDragHandler> dragHandler = &IDragHandler::OnDrag;
    static constexpr Function<IEndDragHandler> endDragHandler = &IEndDragHandler::OnEndDrag;
    static constexpr Function<IPointerCancelHandler> pointerCancelHandler =
        &IPointerCancelHandler::OnPointerCancel;
};

} // namespace Platform::Input
