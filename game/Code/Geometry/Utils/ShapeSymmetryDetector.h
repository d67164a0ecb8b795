/*
 * The functions are static and keep nothing between calls. A caller enters through one of the
 * HasRotationalSymmetry tests, which turn a puzzle into moves and hand them to
 * IsInvariantUnderRotation. That one compares MatchSet values, so the equality and hash of
 * MatchPosition decide the outcome and have to agree with each other.
 */
#pragma once
// Whether a triangle figure maps onto itself under a rotation, and the helpers of that test.
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "game/Code/Domain/Puzzle.h"
#include "game/Code/Geometry/Utils/SolutionFinder.h"
#include "platform/Engine/Math.h"

namespace Marrowfen::Stickwright::Geometry {

class ITriangularSymmetryTransformService;

class ShapeSymmetryDetector {
public:
    struct MatchPosition {
        std::int32_t X = 0, Y = 0, Z = 0;
        bool operator==(const MatchPosition&) const = default;
    };
    // Each coordinate has its own multiplier, so swapped coordinates do not simply collide:
    // (1,0,0) gives 73856093 and (0,1,0) gives 19349663. A field added to MatchPosition may be
    // left out here, but a field ignored by equality must not be hashed.
    struct MatchPositionHash {
        std::size_t operator()(const MatchPosition& p) const {
            return (static_cast<std::size_t>(p.X) * 73856093u) ^ (static_cast<std::size_t>(p.Y) * 19349663u) ^
                   (static_cast<std::size_t>(p.Z) * 83492791u);
        }
    };
    using MatchSet = std::unordered_set<MatchPosition, MatchPositionHash>;

    static bool HasRotationalSymmetry(const Domain::Puzzle* puzzle);
    static bool HasRotationalSymmetry120(const Domain::Puzzle* puzzle);
    static bool HasRotationalSymmetry240(const Domain::Puzzle* puzzle);
    static std::vector<SolutionFinder::Move> BuildCanonicalTriangularMoves(const Domain::Puzzle& puzzle);
    static bool IsInvariantUnderRotation(const std::vector<SolutionFinder::Move>& moves,
                                         ITriangularSymmetryTransformService& transformService, int degrees);
    static std::vector<MatchPosition> ParseShapeToMatches(const Domain::Puzzle& puzzle);
    static MatchSet ToMatchSet(const std::vector<SolutionFinder::Move>& moves);
    static Platform::Engine::Vector2 ComputeCenter(const std::vector<Platform::Engine::Vector2>* points);
    static Platform::Engine::Vector2 RotateAroundClockwise(Platform::Engine::Vector2 point,
                                                           Platform::Engine::Vector2 pivot, float degrees);

private:
    static bool HasSymmetry(const Domain::Puzzle* puzzle, std::initializer_list<int> angles);
};

} // namespace Marrowfen::Stickwright::Geometry
