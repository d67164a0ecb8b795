/*
 * Selecting an item first unselects the one its subclass has recorded, then shows the new mark and
 * records the new item.
 */
#include "foundation/appkit/Runtime/CoreUtilityToolkit/Selectable.h"

namespace App::CoreUtilityToolkit::Selectable {

void Selectable::Awake() {
    ShowMark(false);
}

void Selectable::ShowMark(bool shown) {
    if (auto* mark = selection.Get())
        mark->SetActive(shown);
}

bool Selectable::IsSelected() const {
    return GetSelected().Get() == this;
}

void Selectable::Select() {
    if (auto* current = GetSelected().Get()) {
        if (current == this) {
            if (allowDeselectSelf)
                Unselect();
            return;
        }
        current->Unselect();
    }
    ShowMark(true);
    SetSelected(Platform::Engine::Ref<Selectable>(this));
}

void Selectable::Unselect() {
    // Only the recorded item may clear the record, so a stray call on another item leaves the
    // selection alone.
    if (!IsSelected())
        return;
    ShowMark(false);
    SetSelected({});
}

} // namespace App::CoreUtilityToolkit::Selectable
