/*
 * Looks up a fixed stick length by the puzzle's screen size, from 122 for both NORMAL sizes down
 * to 71 for BIG7. There is no fallback length: a size without a case here ends in the exception.
 */
#include "game/Code/Features/Grid/MatchSize.h"

#include "platform/Core/Errors.h"

namespace Marrowfen::Stickwright::Features::Grid {

std::int32_t MatchSize::GetByPuzzle(const Domain::Puzzle& puzzle) {
    using S = Domain::Puzzle::ScreenSize;
    switch (puzzle.screenSize) {
    case S::NORMAL:
    case S::NORMAL_PLUS:
        return _defalultSize;
    case S::BIG5:
        return 100;
    case S::BIG7:
        return 71;
    case S::BIG6:
        return 83;
    default:
        throw Platform::ArgumentOutOfRangeError("screenSize", "No stick length for the screen size " +
                                                                  Domain::EnumName(puzzle.screenSize));
    }
}

} // namespace Marrowfen::Stickwright::Features::Grid
