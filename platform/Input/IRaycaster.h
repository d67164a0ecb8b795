#pragma once
// Something the event system casts pointers against: a canvas's graphics, or the world's
// pointer targets through a camera. Raycasters register while they are enabled.
#include <vector>

#include "platform/Input/PointerEventData.h"

namespace Platform::Input {

class IRaycaster {
public:
    virtual ~IRaycaster() = default;
    // Appends every hit at the event's position.
    virtual void Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) = 0;
};

class RaycasterRegistry {
public:
    static void Add(IRaycaster& raycaster);
    static void Remove(IRaycaster& raycaster);
    static const std::vector<IRaycaster*>& All();
};

} // namespace Platform::Input
