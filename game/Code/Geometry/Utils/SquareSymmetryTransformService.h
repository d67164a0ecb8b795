/*
 * Declares the plain implementation of the square transform interface; it adds no fields of its
 * own, so one const object can serve calls for different puzzles.
 */
#pragma once
#include "game/Code/Geometry/Utils/ISquareSymmetryTransformService.h"

namespace Marrowfen::Stickwright::Geometry {

class SquareSymmetryTransformService final : public ISquareSymmetryTransformService {
public:
    std::optional<std::vector<Assets::Scripts::Domain::MoveInfo>>
    ApplyD4Variant(const std::vector<Assets::Scripts::Domain::MoveInfo>& moves,
                   SquareSymmetryCanonicalizer::D4Variant variant,
                   const Domain::Puzzle* puzzle) const override;
};

} // namespace Marrowfen::Stickwright::Geometry
