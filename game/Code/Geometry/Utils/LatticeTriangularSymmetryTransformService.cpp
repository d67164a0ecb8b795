#include "game/Code/Geometry/Utils/LatticeTriangularSymmetryTransformService.h"

#include "game/Code/Features/Grid/NewTriangleGridViewModel.h"
#include "game/Code/Geometry/Utils/PuzzleCloneFactory.h"
#include "platform/Core/Errors.h"

namespace Marrowfen::Stickwright::Geometry {

using Assets::Scripts::Domain::MoveInfo;
using Features::Grid::NewTriangleGridViewModel;

void LatticeTriangularSymmetryTransformService::Initialize(const Domain::Puzzle& puzzle) {
    _puzzle = PuzzleCloneFactory::CreateAlignmentOffCopy(&puzzle);
}

std::unique_ptr<NewTriangleGridViewModel>
LatticeTriangularSymmetryTransformService::CreateWorkingBoard() const {
    if (!_puzzle)
        return nullptr;
    auto copy = PuzzleCloneFactory::CreateAlignmentOffCopy(&*_puzzle);
    auto board = std::make_unique<NewTriangleGridViewModel>();
    board->BuildBoard(std::make_shared<const Domain::Puzzle>(std::move(*copy)));
    return board;
}

std::optional<std::vector<MoveInfo>> LatticeTriangularSymmetryTransformService::Transform(
    const std::vector<MoveInfo>& moves, const std::function<void(NewTriangleGridViewModel&)>& apply) {
    // Rotating a selection never moves a stick, so one working board serves every move.
    auto board = CreateWorkingBoard();
    if (!board)
        return std::nullopt;
    std::vector<MoveInfo> result;
    result.reserve(moves.size());
    for (const auto& m : moves) {
        board->DeselectAll();
        board->SelectMatch(m.x, m.y, static_cast<Domain::GridPosition>(m.z));
        try {
            apply(*board);
        } catch (const Platform::KeyNotFoundError&) {
            return std::nullopt;
        }
        const auto selected = board->GetSelectedMatches();
        if (selected.size() != 1)
            return std::nullopt;
        result.emplace_back(selected[0].column, selected[0].row,
                            static_cast<std::int32_t>(selected[0].position), m.isRemove);
    }
    return result;
}

std::optional<std::vector<MoveInfo>>
LatticeTriangularSymmetryTransformService::RotateMoves(const std::vector<MoveInfo>& moves, int degrees) {
    return Transform(moves,
                     [degrees](NewTriangleGridViewModel& board) { board.RotateSelectedClockwise(degrees); });
}

std::optional<std::vector<MoveInfo>>
LatticeTriangularSymmetryTransformService::ReflectMoves(const std::vector<MoveInfo>& moves) {
    return Transform(moves, [](NewTriangleGridViewModel& board) { board.ReflectSelectedVertical(); });
}

} // namespace Marrowfen::Stickwright::Geometry
