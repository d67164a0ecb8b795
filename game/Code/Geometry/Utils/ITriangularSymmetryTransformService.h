#pragma once
#include <optional>
#include <vector>

#include "game/Code/Domain/Puzzle.h"
#include "game/Code/Geometry/Utils/SolutionRecords.h"

namespace Marrowfen::Stickwright::Geometry {

class ITriangularSymmetryTransformService {
public:
    virtual ~ITriangularSymmetryTransformService() = default;
    virtual void Initialize(const Domain::Puzzle& puzzle) = 0;
    // The sticks at the rotated places of the moves' sticks; none when one has no stick there.
    virtual std::optional<std::vector<Assets::Scripts::Domain::MoveInfo>>
    RotateMoves(const std::vector<Assets::Scripts::Domain::MoveInfo>& moves, int degrees) = 0;
    virtual std::optional<std::vector<Assets::Scripts::Domain::MoveInfo>>
    ReflectMoves(const std::vector<Assets::Scripts::Domain::MoveInfo>& moves) = 0;
};

} // namespace Marrowfen::Stickwright::Geometry
