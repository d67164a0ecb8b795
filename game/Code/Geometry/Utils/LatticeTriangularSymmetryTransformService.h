#pragma once
// Triangle-grid symmetries computed on a working triangle board: the moves' sticks are selected
// and the selection is rotated or mirrored about the centre of the figure.
#include <functional>
#include <memory>

#include "game/Code/Geometry/Utils/ITriangularSymmetryTransformService.h"

namespace Marrowfen::Stickwright::Features::Grid {
class NewTriangleGridViewModel;
}

namespace Marrowfen::Stickwright::Geometry {

class LatticeTriangularSymmetryTransformService final : public ITriangularSymmetryTransformService {
public:
    LatticeTriangularSymmetryTransformService();
    ~LatticeTriangularSymmetryTransformService() override;

    void Initialize(const Domain::Puzzle& puzzle) override;
    std::optional<std::vector<Assets::Scripts::Domain::MoveInfo>>
    RotateMoves(const std::vector<Assets::Scripts::Domain::MoveInfo>& moves, int degrees) override;
    std::optional<std::vector<Assets::Scripts::Domain::MoveInfo>>
    ReflectMoves(const std::vector<Assets::Scripts::Domain::MoveInfo>& moves) override;

    // A board that holds the puzzle's whole figure at its puzzle-local slots: the alignment-off
    // copy, placed without a shift on the smallest triangle board it fits. None when no board
    // is large enough.
    static std::unique_ptr<Features::Grid::NewTriangleGridViewModel>
    BuildWorkingBoard(const Domain::Puzzle& puzzle);

private:
    std::optional<std::vector<Assets::Scripts::Domain::MoveInfo>>
    Transform(const std::vector<Assets::Scripts::Domain::MoveInfo>& moves,
              const std::function<void(Features::Grid::NewTriangleGridViewModel&)>& apply);

    std::optional<Domain::Puzzle> _puzzle;
    // Built once from _puzzle: a transform moves only the selection, never a stick.
    std::unique_ptr<Features::Grid::NewTriangleGridViewModel> _board;
};

} // namespace Marrowfen::Stickwright::Geometry
