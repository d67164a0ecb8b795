#pragma once
#include <optional>

#include "game/Code/Domain/Puzzle.h"

namespace Marrowfen::Stickwright::Geometry {

class PuzzleCloneFactory {
public:
    // A copy that a board places without its column and row shift, with the figure's sizes filled in.
    static std::optional<Domain::Puzzle> CreateAlignmentOffCopy(const Domain::Puzzle* puzzle);
};

} // namespace Marrowfen::Stickwright::Geometry
