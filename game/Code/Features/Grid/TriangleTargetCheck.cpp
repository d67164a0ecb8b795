/*
 * Decides whether a triangle board is solved by comparing its shape counts with the puzzle's
 * targets.
 */
#include "game/Code/Features/Grid/TriangleTargetCheck.h"

namespace Marrowfen::Stickwright::Features::Grid {

bool CheckTriangleTargets(AbstractGridViewModel& board, const Geometry::ShapesCountInfo& quadrangles) {
    using ShapeType = Domain::Puzzle::ShapeType;
    const auto* p = board.puzzle();
    if (p == nullptr)
        return false;
    // Shared by all target kinds, so a stick used by both a triangle and a rhombus counts once.
    Geometry::MatchSet used;
    for (const auto& [kind, count] : p->Targets) {
        Geometry::ShapesCountInfo info;
        switch (kind) {
        case ShapeType::QUADRANGLE:
            info = quadrangles;
            break;
        case ShapeType::HEXAGON:
            info = board.calculateHexagons();
            break;
        case ShapeType::TRIANGLE:
            info = board.calculateShapes(false);
            break;
        default:
            // Skips the comparison below, which would otherwise test an empty result against the
            // count.
            continue;
        }
        used.insert(info.UsedMatches.begin(), info.UsedMatches.end());
        if (info.Shapes != count)
            return false;
    }
    // A GameModeValue of -1 accepts any number of moves.
    return board.checkMatchesNumber(static_cast<std::int32_t>(used.size())) &&
           (board.moves == p->GameModeValue || p->GameModeValue == -1);
}

} // namespace Marrowfen::Stickwright::Features::Grid
