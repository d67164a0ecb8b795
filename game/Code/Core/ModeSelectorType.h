#pragma once
// The game mode of the progress model. The value names are part of level ids and analytics.
#include <cstdint>
#include <string>

namespace Marrowfen::Stickwright::Core {

enum class ModeSelectorType : std::int32_t { Shapes = 0, Numbers = 1 };

// "Shapes" or "Numbers"; throws Platform::ArgumentOutOfRangeError for any other value.
std::string ModeSelectorTypeName(ModeSelectorType mode);

} // namespace Marrowfen::Stickwright::Core
