/*
 * Builds and runs the square board, where a grid point owns the stick going right and the stick
 * going down from it. BuildBoard sizes the slot array, then fills it from the puzzle, shifted by
 * the grid size's offsets. Taps go through MapTap and TappedSlot, so left and right clicks pick
 * the same slot. The win check compares the counted squares with the puzzle's targets, and the
 * coordinate methods place sticks in the same board-local space that MapTap reads.
 */
#include "game/Code/Features/Grid/SquareGridViewModel.h"

#include <cmath>

#include "game/Code/Features/Grid/GridViewModelDataProvider.h"
#include "game/Code/Features/Grid/IBoardSceneRoot.h"
#include "game/Code/Features/Grid/MatchstickControl.h"
#include "game/Code/Features/Grid/NumbersGridViewModel.h"
#include "game/Code/Features/Grid/SquareGridSizes.h"
#include "game/Code/Geometry/Square/SquareShapeCalculator.h"
#include "platform/Engine/Transform.h"

namespace Marrowfen::Stickwright::Features::Grid {

using Domain::Puzzle;
using Platform::Engine::Vector2;

SquareGridViewModel::SquareGridViewModel()
    : allowedPositions{Position::Horizontal_Left, Position::Vertical_Center} {}

void SquareGridViewModel::BuildBoard(std::shared_ptr<const Puzzle> puzzle) {
    _puzzle.SetValue(puzzle);
    const GridSize size = SquareGridSizes::Get(*puzzle);
    // The size fields must be set first: the root position, the slot array, the loop bounds and
    // the shifts in loadPuzzle depend on them.
    _col = size.Col;
    _row = size.Row;
    ColShift = size.ColShift;
    RowShift = size.RowShift;

    if (auto* root = IBoardSceneRoot::Instance()) {
        _gameBoard = root->GameBoard();
        if (_gameBoard) {
            // Centres the board on x: 5 columns span 4 sticks, so with a stick length of 100 the
            // origin goes to (100 - 500) / 2 = -200.
            const std::int32_t L = MatchLength;
            _gameBoard->GetTransform().SetLocalPosition(
                {static_cast<float>((L - L * _col) / 2),
                 static_cast<float>(L * (_row - 1) / 2 - root->GameBoardYShift()), 0});
        }
    }

    _pos = 2;
    positions = Domain::Array3D<MatchPtr>(_col, _row, 2);
    for (std::int32_t c = 0; c < _col; ++c)
        for (std::int32_t r = 0; r < _row; ++r) {
            loadPuzzle(*puzzle, c, r);
            for (Position p : allowedPositions)
                DrawLine(c, r, p);
        }
}

void SquareGridViewModel::loadPuzzle(const Puzzle& puzzle, std::int32_t column, std::int32_t row) {
    // BuildBoard calls this for every board point, and points beyond the figure have nothing to
    // load.
    if (column >= puzzle.shapeWidth || row >= puzzle.shapeHeight)
        return;
    for (std::int32_t p = 0; p < 2; ++p) {
        if (!puzzle.getSafeMatch(column, row, p))
            continue;
        ++_matchesInit;
        CreateMatch(column + ColShift, row + RowShift, static_cast<Position>(p), &puzzle);
    }
}

bool SquareGridViewModel::isInsideGrid(std::int32_t col, std::int32_t row, Position pos) const {
    if (pos == Position::Horizontal_Left)
        return isHorizontalAllowed(col, row);
    if (pos == Position::Vertical_Center)
        return isVerticalAllowed(col, row);
    return true;
}

bool SquareGridViewModel::isHorizontalAllowed(std::int32_t column, std::int32_t) const {
    // The last column has no point to its right, so 5 columns allow sticks from columns 0 to 3.
    // Only that edge is tested; the caller must keep the column in range.
    return column + 1 != _col;
}
bool SquareGridViewModel::isVerticalAllowed(std::int32_t, std::int32_t row) const {
    return row + 1 != _row;
}

AbstractGridViewModel::MatchPtr SquareGridViewModel::CreateMatch(std::int32_t col, std::int32_t row,
                                                                 Position pos, const Puzzle*) {
    auto match = std::make_shared<Domain::Match>();
    match->init(col, row, pos);
    SetMatch(col, row, pos, match);
    return match;
}

// Finds the nearest line by comparing the distance to the closer row line with the distance to the
// closer column line; a tie goes to the vertical. With a stick length of 100, (130, -20) is 20
// from row 0 and 30 from column 1, giving horizontal (1, 0), while (180, -40) is 20 from column 2,
// giving vertical (2, 0).
GridSlot SquareGridViewModel::MapTap(float x, float y) const {
    const float L = static_cast<float>(MatchLength);
    const auto h = static_cast<std::int32_t>(MatchLength / 2);
    // Rows grow downward, towards negative y.
    const float ay = std::fabs(y);
    const auto row = static_cast<std::int32_t>(ay / L);
    const auto e = static_cast<std::int32_t>(std::fmod(ay, L));
    const auto column = static_cast<std::int32_t>(x / L);
    const auto g = static_cast<std::int32_t>(std::fmod(x, L));
    const std::int32_t dx = g > h ? MatchLength - g : g;
    const GridSlot vertical{g > h ? column + 1 : column, row, Position::Vertical_Center};
    if (e <= h)
        return e < dx ? GridSlot{column, row, Position::Horizontal_Left} : vertical;
    return MatchLength - e < dx ? GridSlot{column, row + 1, Position::Horizontal_Left} : vertical;
}

std::optional<GridSlot> SquareGridViewModel::TappedSlot(float x, float y) const {
    const GridSlot slot = MapTap(x, y);
    // MapTap can step to one column or row past the end, which is refused here. A vertical slot on
    // the last row still passes; isInsideGrid refuses that one.
    if (slot.column < 0 || slot.column >= _col || slot.row < 0 || slot.row >= _row ||
        static_cast<std::int32_t>(slot.position) >= 2)
        return std::nullopt;
    return slot;
}

void SquareGridViewModel::OnGridClick(float x, float y) {
    const auto slot = TappedSlot(x, y);
    if (!slot)
        return;
    PutThroughSceneRoot(slot->column, slot->row, slot->position);
}

void SquareGridViewModel::OnGridRightClick(float x, float y) {
    const auto slot = TappedSlot(x, y);
    if (!slot)
        return;
    ToggleSelectionAt(*slot);
}

bool SquareGridViewModel::checkTargets() {
    const auto* p = puzzle();
    if (p == nullptr)
        return false;
    // Collects the sticks of the counted squares, so a side shared by two squares counts once: 7
    // sticks, not 8.
    Geometry::MatchSet used;
    for (const auto& [kind, count] : p->Targets) {
        if (kind != Puzzle::ShapeType::SQUARE)
            continue;
        const auto info = calculateShapes(false);
        used.insert(info.UsedMatches.begin(), info.UsedMatches.end());
        if (info.Shapes != count)
            return false;
    }
    // The move count must match exactly, unless GameModeValue is -1, which accepts any number of
    // moves.
    return checkMatchesNumber(static_cast<std::int32_t>(used.size())) &&
           (moves == p->GameModeValue || p->GameModeValue == -1);
}

Geometry::ShapesCountInfo SquareGridViewModel::calculateShapes(bool isEqualShapes) const {
    return Geometry::SquareShapeCalculator().Calculate(GridViewModelDataProvider(*this), isEqualShapes);
}

Vector2 SquareGridViewModel::GetCoordsByGridPosition(GridSlot slot) const {
    using N = NumbersGridViewModel;
    const std::int32_t L = MatchLength;
    const float Lf = static_cast<float>(L);
    const float half = Lf / 2;
    // Sign slots have fixed places and ignore the slot's column and row. With a stick length of
    // 100, the bar of the sign starts at (150, -400) and its upright at (200, -350), so they cross
    // at (200, -400).
    switch (slot.position) {
    case Position::Numbers_Sign1:
        return {static_cast<float>(L / 2 + L * N::MINUS_SIGN_COL),
                static_cast<float>(-(L * N::MINUS_SIGN_ROW))};
    case Position::Numbers_Sign2:
        return {static_cast<float>(L + L * N::MINUS_SIGN_COL),
                std::trunc(-(Lf * static_cast<float>(N::MINUS_SIGN_ROW) - half))};
    case Position::Numbers_Equal1:
        return {std::trunc(half + Lf * static_cast<float>(N::EQUALS_SIGN_COL)),
                std::trunc(-(0.65f * Lf + Lf * static_cast<float>(N::EQUALS_SIGN_ROW)))};
    case Position::Numbers_Equal2:
        return {std::trunc(half + Lf * static_cast<float>(N::EQUALS_SIGN_COL)),
                std::trunc(-(half + 0.65f * Lf + Lf * static_cast<float>(N::EQUALS_SIGN_ROW)))};
    default:
        return {static_cast<float>(L * slot.column), static_cast<float>(-(L * slot.row))};
    }
}

float SquareGridViewModel::GetRotationByPosition(Position pos) const {
    // The quarter turn makes a stick hang down from its start point instead of running right.
    return pos == Position::Vertical_Center || pos == Position::Numbers_Sign2 ? -90.0f : 0.0f;
}

} // namespace Marrowfen::Stickwright::Features::Grid
