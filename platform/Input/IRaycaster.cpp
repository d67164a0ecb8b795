/*
 * Keeps one list of raycaster pointers in registration order, without duplicates and without
 * owning them, so a raycaster must be removed before it is destroyed.
 */
#include "platform/Input/IRaycaster.h"

#include <algorithm>

namespace Platform::Input {

namespace {
std::vector<IRaycaster*>& List() {
    static std::vector<IRaycaster*> list;
    return list;
}
} // namespace

void RaycasterRegistry::Add(IRaycaster& raycaster) {
    auto& list = List();
    if (std::find(list.begin(), list.end(), &raycaster) == list.end())
        list.push_back(&raycaster);
}

void RaycasterRegistry::Remove(IRaycaster& raycaster) {
    auto& list = List();
    list.erase(std::remove(list.begin(), list.end(), &raycaster), list.end());
}

// Returns the live list; copy it before running code that may add or remove.
const std::vector<IRaycaster*>& RaycasterRegistry::All() {
    return List();
}

} // namespace Platform::Input
