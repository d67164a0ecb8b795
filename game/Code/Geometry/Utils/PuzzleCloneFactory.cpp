/*
 * Copies the puzzle by value, so the caller's own puzzle keeps its sizes and screen.
 */
#include "game/Code/Geometry/Utils/PuzzleCloneFactory.h"

namespace Marrowfen::Stickwright::Geometry {

std::optional<Domain::Puzzle> PuzzleCloneFactory::CreateAlignmentOffCopy(const Domain::Puzzle* puzzle) {
    if (puzzle == nullptr)
        return std::nullopt;
    Domain::Puzzle copy = *puzzle;
    // Only a size of zero or less is replaced; a positive one stays even if it differs from the
    // grid's.
    if (copy.shapeWidth <= 0)
        copy.shapeWidth = copy.Shape.Width();
    if (copy.shapeHeight <= 0)
        copy.shapeHeight = copy.Shape.Height();
    copy.screenSize = Domain::Puzzle::ScreenSize::ALIGNMENT_OFF;
    return copy;
}

} // namespace Marrowfen::Stickwright::Geometry
