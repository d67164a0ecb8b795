#pragma once
#include <cstdint>

namespace Marrowfen::Vantelle::Core {

// The layer root a window asks to be parented under.
enum class WindowPresentationLayer : std::int32_t {
    Automatic = 0, // the modals root for a modal window, else the screens root
    Screens = 1,
    Modals = 2,
    Popovers = 3,
    Overlay = 4,
};

} // namespace Marrowfen::Vantelle::Core
