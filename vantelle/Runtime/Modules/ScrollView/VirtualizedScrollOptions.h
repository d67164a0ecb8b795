#pragma once

namespace Marrowfen::Vantelle::ScrollView {

// Where the scroll offset goes when a list reloads for a new count.
enum class VirtualizedScrollReloadMode {
    PreserveAnchor = 0, // the row under the top edge stays where it was
    KeepEndIfAtEnd = 1, // a list scrolled to its end stays at the new end
    ResetToStart = 2,
};

// Where a row lands in the viewport when scrolled to.
enum class VirtualizedScrollAlignment { Start = 0, Center = 1, End = 2 };

} // namespace Marrowfen::Vantelle::ScrollView
