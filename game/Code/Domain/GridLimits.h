#pragma once
// The largest stick lattice any board lays out: the numbers board's 11 x 12 points, with every
// shape board inside it. A puzzle or solution file whose sizes, coordinates or move counts go past
// these cannot be shown or searched, and its reader refuses it.
#include <cstddef>
#include <cstdint>

namespace Marrowfen::Stickwright::Domain::GridLimits {

inline constexpr std::int32_t MaxWidth = 12;
inline constexpr std::int32_t MaxHeight = 12;
// Stick positions per lattice point: 2 on the square grid, 3 on the triangle grid.
inline constexpr std::int32_t MaxDepth = 3;
inline constexpr std::int32_t MaxSlots = MaxWidth * MaxHeight * MaxDepth;
// Shape strings: two lines per row; a triangle line spends two characters per column.
inline constexpr std::size_t MaxShapeLines = 2 * MaxHeight + 2;
inline constexpr std::size_t MaxShapeLineCodePoints = 2 * MaxWidth + 2;
// Stored solutions of one puzzle file.
inline constexpr std::size_t MaxStoredSolutions = 256;

constexpr bool InRange(std::int64_t value, std::int64_t low, std::int64_t high) {
    return value >= low && value <= high;
}

} // namespace Marrowfen::Stickwright::Domain::GridLimits
