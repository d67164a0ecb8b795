/*
 * Looks the name up in Members::Position, which keeps the table out of the header.
 */
#include "game/Code/Domain/GridPosition.h"

#include "game/Code/Domain/EnumMembers.h"

namespace Marrowfen::Stickwright::Domain {

std::string GridPositionName(GridPosition position) {
    return EnumText::Name(Members::Position, position);
}

} // namespace Marrowfen::Stickwright::Domain
