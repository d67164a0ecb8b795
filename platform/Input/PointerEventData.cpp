/*
 * Ranks hits by priority, sorting order and depth, higher first, then by smaller distance; full
 * ties compare false both ways, as std::stable_sort requires.
 */
#include "platform/Input/PointerEventData.h"

namespace Platform::Input {

bool IsAbove(const RaycastResult& a, const RaycastResult& b) {
    if (a.priority != b.priority)
        return a.priority > b.priority;
    if (a.sortingOrder != b.sortingOrder)
        return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth)
        return a.depth > b.depth;
    return a.distance < b.distance;
}

} // namespace Platform::Input
