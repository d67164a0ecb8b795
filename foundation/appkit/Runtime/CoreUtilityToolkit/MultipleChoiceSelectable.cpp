/*
 * Changes the flag and the mark together; selecting again either undoes the selection or does
 * nothing.
 */
#include "foundation/appkit/Runtime/CoreUtilityToolkit/MultipleChoiceSelectable.h"

namespace App::CoreUtilityToolkit::Selectable {

void MultipleChoiceSelectable::Select() {
    if (isSelected_) {
        if (allowDeselectSelf)
            Unselect();
        return;
    }
    // The mark is optional: without one, the flag still changes.
    if (auto* mark = selection.Get())
        mark->SetActive(true);
    isSelected_ = true;
}

void MultipleChoiceSelectable::Unselect() {
    if (auto* mark = selection.Get())
        mark->SetActive(false);
    isSelected_ = false;
}

} // namespace App::CoreUtilityToolkit::Selectable
