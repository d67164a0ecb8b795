#pragma once
#include <cstdint>

#include "game/Code/Domain/Puzzle.h"

namespace Marrowfen::Stickwright::Features::Grid {

// The stick length of a board by the puzzle's screen size.
class MatchSize {
public:
    static constexpr std::int32_t _defalultSize = 122;
    // Throws Platform::ArgumentOutOfRangeError for ALIGNMENT_OFF and values outside the table.
    static std::int32_t GetByPuzzle(const Domain::Puzzle& puzzle);
};

} // namespace Marrowfen::Stickwright::Features::Grid
