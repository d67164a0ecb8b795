#pragma once
// The canonical key of a triangle-grid solution: the smallest key text of its moves, their two
// rotations, their mirror image and the mirror image's two rotations.
#include <optional>
#include <string>
#include <vector>

#include "game/Code/Domain/Puzzle.h"
#include "game/Code/Geometry/Utils/SolutionRecords.h"

namespace Marrowfen::Stickwright::Geometry {

class ITriangularSymmetryTransformService;

class TriangularSymmetryCanonicalizer {
public:
    // A missing service is replaced by a lattice service initialized with the puzzle.
    static std::string BuildCanonicalKey(const std::vector<Assets::Scripts::Domain::MoveInfo>& moves,
                                         const Domain::Puzzle& puzzle,
                                         ITriangularSymmetryTransformService* transformService);
    static std::string SerializeSorted(const std::vector<Assets::Scripts::Domain::MoveInfo>& moves);
    static void TryMin(std::string& min,
                       const std::optional<std::vector<Assets::Scripts::Domain::MoveInfo>>& candidate);
};

} // namespace Marrowfen::Stickwright::Geometry
