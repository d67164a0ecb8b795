/*
 * Lays a triangle puzzle out on a board of vertices, converts between slots and local coordinates,
 * and passes shape counting to the calculators. BuildBoard must come first, since it sets the
 * dimensions, row height and slot array that the other methods read. Each vertex owns three
 * sticks, leading right, down-right and down-left; even rows are shifted half a stick to the
 * right. Clicks go through MapClick to a slot before anything is placed or selected.
 */
#include "game/Code/Geometry/Triangle/TriangleGridViewModel.h"

#include <cmath>

#include "game/Code/Features/Grid/GridViewModelDataProvider.h"
#include "game/Code/Features/Grid/IBoardSceneRoot.h"
#include "game/Code/Features/Grid/MatchstickControl.h"
#include "game/Code/Features/Grid/TriangleGridSizes.h"
#include "game/Code/Features/Grid/TriangleTargetCheck.h"
#include "game/Code/Geometry/Triangle/QuadrangleShapeCalculator.h"
#include "game/Code/Geometry/Triangle/TriangleShapeCalculator.h"
#include "platform/Core/Log.h"
#include "platform/Engine/Transform.h"

namespace Assets::Scripts::Geometry::Triangle {

using namespace Marrowfen::Stickwright::Features::Grid;
namespace Shapes = Marrowfen::Stickwright::Geometry;
using Platform::Engine::Vector2;

TriangleGridViewModel::TriangleGridViewModel()
    : allowedPositions{Position::Right, Position::Vertical_Center, Position::Horizontal_Left} {}

// The puzzle must not be null. A new slot array replaces the previous one, and the figure's sticks
// are then written into it.
void TriangleGridViewModel::BuildBoard(std::shared_ptr<const Puzzle> puzzle) {
    Platform::Log::Info("Building triangle grid");
    _puzzle.SetValue(puzzle);
    const GridSize size = TriangleGridSizes::Get(*puzzle);
    _col = size.Col;
    _row = size.Row;
    ColShift = size.ColShift;
    RowShift = size.RowShift;
    const std::int32_t L = MatchLength;
    if (auto* root = IBoardSceneRoot::Instance()) {
        _gameBoard = root->GameBoard();
        // Vertices span L * (_col - 1), so half of that is taken off to centre the board: with L =
        // 100 and 9 columns, x is (100 - 900) / 2 = -400.
        if (_gameBoard)
            _gameBoard->GetTransform().SetLocalPosition(
                {static_cast<float>((L - L * _col) / 2),
                 static_cast<float>(L * (_row - 1) / 2 - root->GameBoardYShift()), 0});
    }
    _pos = 3;
    // Rows of equilateral triangles lie sin 60° of a stick apart. MapClick and
    // GetCoordsByGridPosition both depend on this value.
    _rowHeight = static_cast<float>(L) * 0.8660254f;
    positions = Marrowfen::Stickwright::Domain::Array3D<MatchPtr>(_col, _row, 3);
    for (std::int32_t c = 0; c < _col; ++c)
        for (std::int32_t r = 0; r < _row; ++r) {
            // Here c and r are read twice over: as figure slots, which get the shift before a
            // stick is created, and as unshifted board slots for DrawLine.
            if (c < puzzle->shapeWidth && r < puzzle->shapeHeight)
                for (std::int32_t p = 0; p < 3; ++p)
                    if (puzzle->getSafeMatch(c, r, p)) {
                        ++_matchesInit; // counted even where the board refuses the stick
                        CreateMatch(c + ColShift, r + RowShift, static_cast<Position>(p), puzzle.get());
                    }
            for (Position p : allowedPositions)
                DrawLine(c, r, p);
        }
}

// A down-left stick needs a row below, and on an odd row a vertex to its left. Even rows leave
// their last column unused, because the half-stick shift would push it past the odd rows' right
// edge.
bool TriangleGridViewModel::isLeftAllowed(std::int32_t row, std::int32_t column) const {
    return !(row == _row - 1 || (!isEven(row) && column == 0) || (isEven(row) && column == _col - 1));
}

bool TriangleGridViewModel::isCenterAllowed(std::int32_t row, std::int32_t column) const {
    return !(row == _row - 1 || column == _col - 1);
}

// Even rows end one vertex earlier, so their last right-going stick starts at _col - 3: with 9
// columns that is column 6 on even rows and 7 on odd ones.
bool TriangleGridViewModel::isRightAllowed(std::int32_t row, std::int32_t column) const {
    return !(column == _col - 1 || (isEven(row) && column == _col - 2));
}

// The helpers compare edge columns and rows by equality, so the indices must already be within the
// board's range.
bool TriangleGridViewModel::isInsideGrid(std::int32_t column, std::int32_t row, Position position) const {
    switch (position) {
    case Position::Horizontal_Left:
        return isLeftAllowed(row, column);
    case Position::Vertical_Center:
        return isCenterAllowed(row, column);
    case Position::Right:
        return isRightAllowed(row, column);
    default:
        return true;
    }
}

// Returns null and stores nothing when the slot is not allowed; otherwise the stick gets its slot
// before it enters the array.
AbstractGridViewModel::MatchPtr TriangleGridViewModel::CreateMatch(std::int32_t column, std::int32_t row,
                                                                   Position position, const Puzzle*) {
    if (!isInsideGrid(column, row, position))
        return nullptr;
    auto match = std::make_shared<Marrowfen::Stickwright::Domain::Match>();
    match->init(column, row, position);
    SetMatch(column, row, position, match);
    return match;
}

// Rows go down towards negative y, and both results are cut towards zero. With L = 100, column 2
// of row 1 gives (200, -86).
Vector2 TriangleGridViewModel::GetCoordsByGridPosition(GridSlot slot) const {
    const double x = getColShift(slot.row, MatchLength) + static_cast<double>(MatchLength) * slot.column;
    const float y = _rowHeight * static_cast<float>(-slot.row);
    return {static_cast<float>(std::trunc(x)), std::trunc(y)};
}

// Degrees with y pointing up: -60 leads down-right and -120 down-left.
float TriangleGridViewModel::GetRotationByPosition(Position position) const {
    switch (position) {
    case Position::Horizontal_Left:
        return -120;
    case Position::Vertical_Center:
        return -60;
    default:
        return 0;
    }
}

Shapes::ShapesCountInfo TriangleGridViewModel::calculateShapes(bool isEqualShapes) const {
    return Shapes::TriangleShapeCalculator().Calculate(GridViewModelDataProvider(*this), isEqualShapes);
}

Shapes::ShapesCountInfo TriangleGridViewModel::calculateQuadrangles() const {
    return Shapes::QuadrangleShapeCalculator().Calculate(GridViewModelDataProvider(*this), false);
}

bool TriangleGridViewModel::checkTargets() {
    return CheckTriangleTargets(*this, calculateQuadrangles());
}

// Finds the half-column and row holding the point, then picks the slanted stick crossing that cell
// or the nearer horizontal one. With L = 100, the point (60, -5) has k = 1, u = 10, r = 0 and v =
// 5; A is about 7.1, over the threshold 5, so the result is the right-going stick of column 0, row
// 0.
std::optional<GridSlot> TriangleGridViewModel::MapClick(float x, float y) const {
    const std::int32_t L = MatchLength;
    const std::int32_t h = L / 2;
    const float H = _rowHeight;
    const auto k = static_cast<std::int32_t>(x / static_cast<float>(h));
    const auto u = static_cast<std::int32_t>(std::fmod(x, static_cast<float>(h)));
    const float ay = std::fabs(y);
    const auto r = static_cast<std::int32_t>(ay / H);
    const auto v = static_cast<std::int32_t>(std::fmod(ay, H));
    // At depth v the "/" stick crosses the half-column at g, moving from h at the top to 0 at the
    // bottom; the "\" stick mirrors it at h - g. G and A are the horizontal distances to them.
    const float g = (static_cast<float>(L) - static_cast<float>(v / 0.8660254037844387)) / 2;
    const float G = std::fabs(g - static_cast<float>(u));
    const float A = std::fabs(static_cast<float>(h) - g - static_cast<float>(u));
    const bool upper = H / 2 > static_cast<float>(v);
    const float w = H - static_cast<float>(v);
    // The distance to the nearer row line, above or below; a tie with the slanted stick goes to
    // the horizontal one.
    const float threshold = upper ? static_cast<float>(v) : w;
    const bool rowEven = r % 2 == 0;
    const bool kEven = k % 2 == 0;

    // Even half-columns of even rows and odd half-columns of odd rows sit under a "/" stick.
    const bool slashCell = rowEven == kEven;
    const float d = slashCell ? G : A;
    const bool horizontal = d >= threshold;
    Position position =
        horizontal ? Position::Right : (slashCell ? Position::Horizontal_Left : Position::Vertical_Center);
    std::int32_t kk = k;
    std::int32_t rr = r;
    // The branches move kk in steps of 2, one column each, to the vertex that owns the stick. On
    // even rows a horizontal stick starts in an odd half-column, so an even one belongs to the
    // vertex before it: k = 2 becomes 0.
    if (rowEven && kEven) {
        if (upper)
            kk = horizontal ? k - 2 : k;
        else if (horizontal)
            rr = r + 1;
    } else if (rowEven) {
        if (!upper && horizontal)
            rr = r + 1;
    } else if (kEven) {
        if (!upper && horizontal) {
            kk = k - 2;
            rr = r + 1;
        }
    } else {
        // The "/" stick here hangs from the vertex at the right end of the half-column: k = 1
        // becomes 3, which gives column 1.
        if (upper)
            kk = horizontal ? k : k + 2;
        else if (!horizontal)
            kk = k + 2;
        else
            rr = r + 1;
    }
    const std::int32_t column = kk / 2;
    // Division cuts towards zero, so kk = -1 still means column 0, while -2 would give column -1
    // and is refused. Only the index range is tested here, not isInsideGrid.
    if (column < _col && rr >= 0 && kk >= -1 && rr < _row)
        return GridSlot{column, rr, position};
    return std::nullopt;
}

void TriangleGridViewModel::OnGridClick(float x, float y) {
    const auto slot = MapClick(x, y);
    if (!slot)
        return;
    PutThroughSceneRoot(slot->column, slot->row, slot->position);
}

void TriangleGridViewModel::OnGridRightClick(float x, float y) {
    const auto slot = MapClick(x, y);
    if (!slot)
        return;
    ToggleSelectionAt(*slot);
}

} // namespace Assets::Scripts::Geometry::Triangle
