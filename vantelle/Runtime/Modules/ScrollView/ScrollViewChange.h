#pragma once
#include "vantelle/Runtime/Modules/ScrollView/VirtualizedScrollOptions.h"

namespace Marrowfen::Vantelle::ScrollView {

enum class ScrollViewChangeKind {
    Items = 0,     // row contents changed; with an unchanged count only the range is rebound
    Structure = 1, // rows were added, removed or moved
    Layout = 2,    // heights or types changed
    Reset = 3,
};

// What changed in a list's data. Count -1 means to the end.
class ScrollViewChange {
public:
    ScrollViewChange(ScrollViewChangeKind kind, int startIndex, int count,
                     VirtualizedScrollReloadMode reloadMode);

    static ScrollViewChange Items(int startIndex = 0, int count = -1);
    static ScrollViewChange
    Structure(VirtualizedScrollReloadMode reloadMode = VirtualizedScrollReloadMode::PreserveAnchor);
    static ScrollViewChange
    Layout(VirtualizedScrollReloadMode reloadMode = VirtualizedScrollReloadMode::PreserveAnchor);
    static ScrollViewChange Reset();

    ScrollViewChangeKind Kind() const { return kind_; }
    int StartIndex() const { return startIndex_; }
    int Count() const { return count_; }
    VirtualizedScrollReloadMode ReloadMode() const { return reloadMode_; }

    bool operator==(const ScrollViewChange&) const = default;

private:
    ScrollViewChangeKind kind_;
    int startIndex_;
    int count_;
    VirtualizedScrollReloadMode reloadMode_;
};

} // namespace Marrowfen::Vantelle::ScrollView
