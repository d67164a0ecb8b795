/*
 * Builds the messages that tell a list what changed in its data: the constructor checks the range,
 * and the named factories pair each kind with its range and reload mode.
 */
#include "vantelle/Runtime/Modules/ScrollView/ScrollViewChange.h"

#include "platform/Core/Errors.h"

namespace Marrowfen::Vantelle::ScrollView {

ScrollViewChange::ScrollViewChange(ScrollViewChangeKind kind, int startIndex, int count,
                                   VirtualizedScrollReloadMode reloadMode)
    : kind_(kind), startIndex_(startIndex), count_(count), reloadMode_(reloadMode) {
    if (startIndex < 0)
        throw Platform::ArgumentOutOfRangeError("startIndex");
    // -1 passes because it means to the end, and 0 passes as an empty range; -2 and below throw.
    if (count < -1)
        throw Platform::ArgumentOutOfRangeError("count");
}

ScrollViewChange ScrollViewChange::Items(int startIndex, int count) {
    return {ScrollViewChangeKind::Items, startIndex, count, VirtualizedScrollReloadMode::PreserveAnchor};
}

ScrollViewChange ScrollViewChange::Structure(VirtualizedScrollReloadMode reloadMode) {
    return {ScrollViewChangeKind::Structure, 0, -1, reloadMode};
}

ScrollViewChange ScrollViewChange::Layout(VirtualizedScrollReloadMode reloadMode) {
    return {ScrollViewChangeKind::Layout, 0, -1, reloadMode};
}

// ResetToStart sends the list back to offset 0 instead of looking for its old top row.
ScrollViewChange ScrollViewChange::Reset() {
    return {ScrollViewChangeKind::Reset, 0, -1, VirtualizedScrollReloadMode::ResetToStart};
}

} // namespace Marrowfen::Vantelle::ScrollView
