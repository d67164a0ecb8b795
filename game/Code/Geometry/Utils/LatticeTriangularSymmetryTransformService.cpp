/*
 * Maps a list of moves through a rotation or reflection by letting a triangle board do the
 * geometry. Initialize has to come first: it keeps an alignment-off copy of the puzzle and builds
 * the one working board that later transforms share. RotateMoves and ReflectMoves both run through
 * Transform and differ only in the operation they apply to the selection. The result is all or
 * nothing, so one move that cannot be mapped discards the whole list.
 */
#include "game/Code/Geometry/Utils/LatticeTriangularSymmetryTransformService.h"

#include <algorithm>

#include "game/Code/Features/Grid/NewTriangleGridViewModel.h"
#include "game/Code/Features/Grid/TriangleGridSizes.h"
#include "game/Code/Geometry/Utils/PuzzleCloneFactory.h"
#include "platform/Core/Errors.h"

namespace Marrowfen::Stickwright::Geometry {

using Assets::Scripts::Domain::MoveInfo;
using Features::Grid::NewTriangleGridViewModel;

LatticeTriangularSymmetryTransformService::LatticeTriangularSymmetryTransformService() = default;
LatticeTriangularSymmetryTransformService::~LatticeTriangularSymmetryTransformService() = default;

void LatticeTriangularSymmetryTransformService::Initialize(const Domain::Puzzle& puzzle) {
    _puzzle = PuzzleCloneFactory::CreateAlignmentOffCopy(&puzzle);
    // Null when the figure fits no board; transforms then return none.
    _board = BuildWorkingBoard(*_puzzle);
}

std::unique_ptr<NewTriangleGridViewModel>
LatticeTriangularSymmetryTransformService::BuildWorkingBoard(const Domain::Puzzle& puzzle) {
    auto copy = PuzzleCloneFactory::CreateAlignmentOffCopy(&puzzle);
    // The columns and rows that the figure's sticks reach, as far as a board places them.
    std::int32_t columns = 0, rows = 0;
    const auto& s = copy->Shape;
    for (std::int32_t x = 0; x < std::min(s.Width(), copy->shapeWidth); ++x)
        for (std::int32_t y = 0; y < std::min(s.Height(), copy->shapeHeight); ++y)
            for (std::int32_t z = 0; z < s.Depth(); ++z)
                if (s.Get(x, y, z)) {
                    // The index becomes a count: a farthest stick at x = 6 needs 7 columns, so the
                    // six-column board is passed over below.
                    columns = std::max(columns, x + 1);
                    rows = std::max(rows, y + 1);
                }
    // The alignment-off board has six columns; a wider figure goes on a larger board, which an
    // "M_" name keeps at the corner, without a shift, like the alignment-off one.
    using Screen = Domain::Puzzle::ScreenSize;
    if (!copy->Name.starts_with("M_"))
        copy->Name = "M_" + copy->Name;
    for (const Screen screen : {Screen::ALIGNMENT_OFF, Screen::BIG6, Screen::BIG7}) {
        copy->screenSize = screen;
        // The size is looked up from the copy, so its screen size has to be set first.
        const auto size = Features::Grid::TriangleGridSizes::Get(*copy);
        if (size.Col < columns || size.Row < rows)
            continue;
        auto board = std::make_unique<NewTriangleGridViewModel>();
        // This empties the copy that s refers to, which is fine only because the function returns
        // before another pass of the loop.
        board->BuildBoard(std::make_shared<const Domain::Puzzle>(std::move(*copy)));
        return board;
    }
    return nullptr;
}

std::optional<std::vector<MoveInfo>> LatticeTriangularSymmetryTransformService::Transform(
    const std::vector<MoveInfo>& moves, const std::function<void(NewTriangleGridViewModel&)>& apply) {
    // A board exists only after Initialize has filled _puzzle too, so this test also covers the
    // dereference of _puzzle below.
    if (!_board)
        return std::nullopt;
    auto& board = *_board;
    const auto& shape = _puzzle->Shape;
    std::vector<MoveInfo> result;
    result.reserve(moves.size());
    for (const auto& m : moves) {
        // A slot off the figure's grid holds no stick of the working board.
        if (m.x < 0 || m.y < 0 || m.z < 0 || m.x >= shape.Width() || m.y >= shape.Height() || m.z > 2)
            return std::nullopt;
        // The selection outlives each move and each call; a leftover stick would be transformed
        // along with this one and break the count of one below.
        board.DeselectAll();
        board.SelectMatch(m.x, m.y, static_cast<Domain::GridPosition>(m.z));
        try {
            apply(board);
        } catch (const Platform::KeyNotFoundError&) {
            return std::nullopt;
        }
        const auto selected = board.GetSelectedMatches();
        if (selected.size() != 1)
            return std::nullopt;
        // The board has no shift, so its slots are already puzzle-local. Taking one move at a time
        // keeps the order and pairs each result with its own isRemove.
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
