#pragma once
// A board slot: the column and row of a lattice point and the stick's position there.
#include <compare>
#include <cstdint>
#include <string>

#include "game/Code/Domain/GridPosition.h"

namespace Marrowfen::Stickwright::Features::Grid {

struct GridSlot {
    std::int32_t column = 0;
    std::int32_t row = 0;
    Domain::GridPosition position = Domain::GridPosition::Horizontal_Left;

    auto operator<=>(const GridSlot&) const = default;
    // "(2, 0, Vertical_Center)"
    std::string ToString() const {
        return "(" + std::to_string(column) + ", " + std::to_string(row) + ", " +
               Domain::GridPositionName(position) + ")";
    }
};

} // namespace Marrowfen::Stickwright::Features::Grid
