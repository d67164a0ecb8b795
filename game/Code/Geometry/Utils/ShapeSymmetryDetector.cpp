/*
 * Decides whether a triangle figure looks the same after a turn of 120 or 240 degrees. The public
 * tests go through HasSymmetry, which rejects unsuitable puzzles, lists the sticks of the working
 * board as moves and lets a transform service turn them once per angle. IsInvariantUnderRotation
 * then compares the sticks before and after as sets. Two point helpers for centres and rotations
 * stand apart from that path.
 */
#include "game/Code/Geometry/Utils/ShapeSymmetryDetector.h"

#include <cmath>
#include <numbers>

#include "game/Code/Features/Grid/NewTriangleGridViewModel.h"
#include "game/Code/Geometry/Utils/LatticeTriangularSymmetryTransformService.h"

namespace Marrowfen::Stickwright::Geometry {

using Assets::Scripts::Domain::MoveInfo;
using Domain::Puzzle;

std::vector<ShapeSymmetryDetector::MatchPosition>
ShapeSymmetryDetector::ParseShapeToMatches(const Puzzle& puzzle) {
    std::vector<MatchPosition> list;
    const auto& s = puzzle.Shape;
    for (std::int32_t x = 0; x < s.Width(); ++x)
        for (std::int32_t y = 0; y < s.Height(); ++y)
            for (std::int32_t z = 0; z < s.Depth(); ++z)
                if (s.Get(x, y, z))
                    list.push_back({x, y, z});
    return list;
}

// Drops IsRemove and the order of the moves, so two lists compare equal when they cover the same
// slots.
ShapeSymmetryDetector::MatchSet
ShapeSymmetryDetector::ToMatchSet(const std::vector<SolutionFinder::Move>& moves) {
    MatchSet set;
    for (const auto& m : moves)
        set.insert({m.X, m.Y, m.Z});
    return set;
}

// Takes the sticks from the working board rather than from puzzle.Shape, so they share the board's
// coordinates. The removal flag is the same for each and plays no part in the comparison. Without
// a board the list is empty, which HasSymmetry treats as no symmetry.
std::vector<SolutionFinder::Move> ShapeSymmetryDetector::BuildCanonicalTriangularMoves(const Puzzle& puzzle) {
    std::vector<SolutionFinder::Move> moves;
    const auto board = LatticeTriangularSymmetryTransformService::BuildWorkingBoard(puzzle);
    if (!board)
        return moves;
    for (const auto& slot : board->GetAllMatches())
        moves.push_back({slot.column, slot.row, static_cast<std::int32_t>(slot.position), true});
    return moves;
}

bool ShapeSymmetryDetector::IsInvariantUnderRotation(const std::vector<SolutionFinder::Move>& moves,
                                                     ITriangularSymmetryTransformService& transformService,
                                                     int degrees) {
    std::vector<MoveInfo> infos;
    for (const auto& m : moves)
        infos.emplace_back(m.X, m.Y, m.Z, m.IsRemove);
    const auto rotated = transformService.RotateMoves(infos, degrees);
    // A turn that fails, or that returns another number of sticks, cannot map the figure onto
    // itself.
    if (!rotated || rotated->size() != moves.size())
        return false;
    std::vector<SolutionFinder::Move> back;
    for (const auto& m : *rotated)
        back.push_back({m.x, m.y, m.z, m.isRemove});
    return ToMatchSet(moves) == ToMatchSet(back);
}

bool ShapeSymmetryDetector::HasSymmetry(const Puzzle* puzzle, std::initializer_list<int> angles) {
    if (puzzle == nullptr || puzzle->ShapeMode != Puzzle::ShapeModeType::TRIANGLE ||
        ParseShapeToMatches(*puzzle).empty())
        return false;
    LatticeTriangularSymmetryTransformService service;
    // The service must know the puzzle before IsInvariantUnderRotation asks it to rotate anything.
    service.Initialize(*puzzle);
    const auto moves = BuildCanonicalTriangularMoves(*puzzle);
    if (moves.empty())
        return false;
    for (int degrees : angles)
        if (IsInvariantUnderRotation(moves, service, degrees))
            return true;
    return false;
}

bool ShapeSymmetryDetector::HasRotationalSymmetry(const Puzzle* puzzle) {
    return HasSymmetry(puzzle, {120, 240});
}
bool ShapeSymmetryDetector::HasRotationalSymmetry120(const Puzzle* puzzle) {
    return HasSymmetry(puzzle, {120});
}
bool ShapeSymmetryDetector::HasRotationalSymmetry240(const Puzzle* puzzle) {
    return HasSymmetry(puzzle, {240});
}

Platform::Engine::Vector2
ShapeSymmetryDetector::ComputeCenter(const std::vector<Platform::Engine::Vector2>* points) {
    // No points give the origin, which also avoids dividing by zero below.
    if (points == nullptr || points->empty())
        return {0, 0};
    double sx = 0, sy = 0;
    for (const auto& p : *points) {
        sx += p.x;
        sy += p.y;
    }
    // The mean is rounded to whole coordinates: (0,0) and (5,2) average to (2.5,1) and give (2,1).
    const auto n = static_cast<double>(points->size());
    // Halves round to even.
    return {static_cast<float>(std::nearbyint(sx / n)), static_cast<float>(std::nearbyint(sy / n))};
}

Platform::Engine::Vector2 ShapeSymmetryDetector::RotateAroundClockwise(Platform::Engine::Vector2 point,
                                                                       Platform::Engine::Vector2 pivot,
                                                                       float degrees) {
    // The minus sign makes a positive angle turn clockwise when y points up: (1,0) turned by 90
    // degrees about the origin lands on (0,-1), up to rounding.
    const double theta = -degrees * std::numbers::pi / 180.0;
    const double dx = point.x - pivot.x, dy = point.y - pivot.y;
    return {static_cast<float>(pivot.x + std::cos(theta) * dx - std::sin(theta) * dy),
            static_cast<float>(pivot.y + std::sin(theta) * dx + std::cos(theta) * dy)};
}

} // namespace Marrowfen::Stickwright::Geometry
