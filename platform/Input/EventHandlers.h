#pragma once
// The pointer handler interfaces. A component implements the ones it wants; the event system
// finds them on the hit object or its nearest ancestor that has one.
#include "platform/Input/PointerEventData.h"

namespace Platform::Input {

class IEventHandler {
public:
    virtual ~IEventHandler() = default;
};

class IPointerEnterHandler : public virtual IEventHandler {
public:
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};
class IPointerExitHandler : public virtual IEventHandler {
public:
    virtual void OnPointerExit(PointerEventData& event) = 0;
};
class IPointerDownHandler : public virtual IEventHandler {
public:
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
class IPointerUpHandler : public virtual IEventHandler {
public:
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
class IPointerClickHandler : public virtual IEventHandler {
public:
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
class IBeginDragHandler : public virtual IEventHandler {
public:
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};
class IDragHandler : public virtual IEventHandler {
public:
    virtual void OnDrag(PointerEventData& event) = 0;
};
class IEndDragHandler : public virtual IEventHandler {
public:
    virtual void OnEndDrag(PointerEventData& event) = 0;
};
// A press ended without a release: the pointer was taken away (the object went inactive, the
// event system was disabled).
class IPointerCancelHandler : public virtual IEventHandler {
public:
    virtual void OnPointerCancel(PointerEventData& event) = 0;
};

} // namespace Platform::Input
