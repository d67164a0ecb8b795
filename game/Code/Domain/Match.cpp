/*
 * Sets a stick's grid address, flips its selection and describes it as text.
 */
#include "game/Code/Domain/Match.h"

namespace Marrowfen::Stickwright::Domain {

// Only the address changes; the selection and scene object stay as they were.
void Match::init(std::int32_t c, std::int32_t r, GridPosition p) {
    column = c;
    row = r;
    position = p;
}

void Match::ToggleSelection() {
    isSelected.SetValue(!isSelected.Value());
}

std::string Match::ToString() const {
    return "col: " + std::to_string(column) + " row: " + std::to_string(row) +
           " pos:" + GridPositionName(position);
}

} // namespace Marrowfen::Stickwright::Domain
