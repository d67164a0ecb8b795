#pragma once
// The canonical key of a triangle-grid solution: the smallest key text of its moves and of their
// images under the symmetries of the start figure among the two rotations, the mirror image and
// the mirror image's two rotations.
#include <optional>
#include <string>
#include <vector>

#include "game/Code/Domain/Puzzle.h"
#include "game/Code/Geometry/Utils/SolutionRecords.h"

namespace Marrowfen::Stickwright::Geometry {

class ITriangularSymmetryTransformService;

class TriangularSymmetryCanonicalizer {
public:
    // Which of the five transforms map the start figure onto itself. A transform that changes
    // the figure would join solutions that leave different figures, so only these take part.
    struct FigureSymmetries {
        bool r120 = false, r240 = false, m = false, mr120 = false, mr240 = false;
    };
    static FigureSymmetries FindFigureSymmetries(const Domain::Puzzle& puzzle,
                                                 ITriangularSymmetryTransformService& transformService);

    // A missing service is replaced by a lattice service initialized with the puzzle.
    static std::string BuildCanonicalKey(const std::vector<Assets::Scripts::Domain::MoveInfo>& moves,
                                         const Domain::Puzzle& puzzle,
                                         ITriangularSymmetryTransformService* transformService);
    // The same with the figure's symmetries found beforehand, for many solutions of one puzzle.
    static std::string BuildCanonicalKey(const std::vector<Assets::Scripts::Domain::MoveInfo>& moves,
                                         ITriangularSymmetryTransformService& transformService,
                                         const FigureSymmetries& symmetries);
    static std::string SerializeSorted(const std::vector<Assets::Scripts::Domain::MoveInfo>& moves);
    static void TryMin(std::string& min,
                       const std::optional<std::vector<Assets::Scripts::Domain::MoveInfo>>& candidate);
};

} // namespace Marrowfen::Stickwright::Geometry
