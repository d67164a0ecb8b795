#pragma once
#include <optional>
#include <vector>

#include "game/Code/Domain/Puzzle.h"
#include "game/Code/Geometry/Utils/SquareSymmetryCanonicalizer.h"

namespace Marrowfen::Stickwright::Geometry {

class ISquareSymmetryTransformService {
public:
    virtual ~ISquareSymmetryTransformService() = default;
    // The moves under one symmetry of the figure's point grid; none when a move cannot be mapped.
    virtual std::optional<std::vector<Assets::Scripts::Domain::MoveInfo>>
    ApplyD4Variant(const std::vector<Assets::Scripts::Domain::MoveInfo>& moves,
                   SquareSymmetryCanonicalizer::D4Variant variant, const Domain::Puzzle* puzzle) const = 0;
};

} // namespace Marrowfen::Stickwright::Geometry
