#pragma once
// The stick positions of one lattice point. The boards name this type
// AbstractGridViewModel::Position; it lives here so that the puzzle records and the stick
// entity do not depend on the board classes.
#include <cstdint>
#include <string>

namespace Marrowfen::Stickwright::Domain {

enum class GridPosition : std::int32_t {
    Horizontal_Left = 0,
    Vertical_Center = 1,
    Right = 2,
    Numbers_Sign1 = 3,
    Numbers_Sign2 = 4,
    Numbers_Equal1 = 5,
    Numbers_Equal2 = 6,
};

// The member's name, or its number in decimal for a value outside the enumeration.
std::string GridPositionName(GridPosition position);

} // namespace Marrowfen::Stickwright::Domain
