/*
 * Maps each known mode to its fixed name and rejects the rest.
 */
#include "game/Code/Core/ModeSelectorType.h"

#include "platform/Core/Errors.h"

namespace Marrowfen::Stickwright::Core {

std::string ModeSelectorTypeName(ModeSelectorType mode) {
    switch (mode) {
    case ModeSelectorType::Shapes:
        return "Shapes";
    case ModeSelectorType::Numbers:
        return "Numbers";
    }
    // Reached only by a value outside the enumerators, for example 2 cast to the type.
    throw Platform::ArgumentOutOfRangeError("Mode");
}

} // namespace Marrowfen::Stickwright::Core
