#pragma once
#include <cstdint>

namespace Marrowfen::Vantelle::Core {

// What one presentation of a window asks of the shared modal blocker.
enum class ModalBlockerPolicy : std::int32_t {
    Default = 0,
    Suppress = 1, // keep the blocker hidden while this window is the topmost modal window
};

} // namespace Marrowfen::Vantelle::Core
