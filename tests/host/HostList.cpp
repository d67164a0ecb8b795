/*
 * Fills a virtualized list once at start, then polls it every frame and logs when its first
 * visible row moves.
 */
#include "tests/host/HostList.h"

#include "platform/UI/Image.h"
#include "platform/UI/Text.h"
#include "tests/host/HostUi.h"

namespace VantelleHost {

void HostList::Start() {
    if (list.IsMissing())
        return;
    // Colour and text follow from the index alone: index 7 gives 7 % 2 = 1, so RowOdd and "Row 7",
    // whichever object carries it.
    list->Initialize(RowCount, [](SceneObject& row, int index) {
        if (auto* image = row.GetComponent<Platform::UI::Image>())
            image->color = index % 2 == 0 ? Palette::RowEven : Palette::RowOdd;
        if (auto* text = row.GetComponentInChildren<Platform::UI::Text>())
            text->SetText("Row " + std::to_string(index));
    });
    Note("list of " + std::to_string(list->ItemCount()) + " rows, " + std::to_string(list->ActiveItemCount()) +
         " realized");
}

void HostList::LateUpdate() {
    if (list.IsMissing() || !list->IsInitialized() || list->FirstVisibleIndex() == loggedFirst_)
        return;
    // The field starts at -1, so a first row of 0 is logged too.
    loggedFirst_ = list->FirstVisibleIndex();
    Note("list first row " + std::to_string(loggedFirst_) + ", " + std::to_string(list->ActiveItemCount()) +
         " realized");
}

} // namespace VantelleHost
