/*
 * Builds a triangle lattice for a puzzle, centres it on the screen and fills it with the figure's
 * sticks. A slot becomes a cell point, then one of that cell's edges; a click goes the other way,
 * from pointer to cell to nearest edge to slot. Sticks are kept both in the slot array and in a
 * map by edge, and CreateMatch and removeFromGrid keep the two in step. Selection is a flag on the
 * sticks, so rotating or mirroring it moves flags between sticks and leaves the sticks where they
 * are.
 */
#include "game/Code/Features/Grid/NewTriangleGridViewModel.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "game/Code/Features/Grid/GridViewModelDataProvider.h"
#include "game/Code/Features/Grid/IBoardSceneRoot.h"
#include "game/Code/Features/Grid/MatchstickControl.h"
#include "game/Code/Features/Grid/TriCellPointUtils.h"
#include "game/Code/Features/Grid/TriangleGridSizes.h"
#include "game/Code/Features/Grid/TriangleTargetCheck.h"
#include "game/Code/Geometry/Triangle/QuadrangleShapeCalculator.h"
#include "game/Code/Geometry/Triangle/TriangleShapeCalculator.h"
#include "platform/Core/Errors.h"
#include "platform/Core/Log.h"

namespace Marrowfen::Stickwright::Features::Grid {

using Domain::Puzzle;
using Platform::Engine::Vector2;
using namespace Platform::TriGrid;

// A null puzzle leaves the present board alone. A puzzle of another shape mode is still published
// and the old lattice and stick maps are still cleared, but nothing new is built.
void NewTriangleGridViewModel::BuildBoard(std::shared_ptr<const Puzzle> puzzle) {
    if (!puzzle)
        return;
    _puzzle.SetValue(puzzle);
    Clear2();
    matchsticks.clear();
    _inverseEdgeMap.clear();
    if (puzzle->ShapeMode != Puzzle::ShapeModeType::TRIANGLE)
        return;

    const GridSize size = TriangleGridSizes::Get(*puzzle);
    const float s = Scale();
    // Each row starts where the row's first slot lies, so the lattice is the screen rectangle the
    // slots cover rather than a band leaning half a cell per row.
    std::vector<std::int32_t> rowStarts;
    for (std::int32_t r = 0; r < size.Row; ++r)
        rowStarts.push_back(TriCellPointUtils::From(0, r, Position::Horizontal_Left).X);
    grid1 = CellLattice::RowOffsetRectangle(size.Col + 1, std::move(rowStarts));
    const Vector2 cell{cellDimensions.x * s, cellDimensions.y * s};
    map1.emplace(cell);
    map1->WithWindow(ScreenRect).AlignMiddleCenter(grid1->Points()).ReflectAboutX();
    // At scale 1 a vertex cell is 112.5 by about 132, while the cell and edge maps use 112.5 by
    // 99.
    vertexMap.emplace(Vector2{cell.x, cellDimensions.y * 1.3333334f * s});
    vertexMap->WithWindow(ScreenRect).AlignMiddleCenter(grid1->VertexLattice().Points()).ReflectAboutX();
    // Edges share the cells' frame here, so the edge map needs no shift of its own along X.
    edgeMap.emplace(cell);
    edgeMap->WithWindow(ScreenRect).AlignMiddleCenter(grid1->EdgeLattice().Points()).ReflectAboutX();
    // The lattice reaches half a cell further right than the slots do; all three maps move together
    // so that the slots, not the lattice, sit in the middle of the screen.
    float minX = 0, maxX = 0;
    for (std::int32_t c = 0; c < size.Col; ++c)
        for (std::int32_t r = 0; r < size.Row; ++r)
            for (std::int32_t p = 0; p < 3; ++p) {
                const auto position = static_cast<Position>(p);
                const float x =
                    edgeMap->Position(GetEdgePoint(TriCellPointUtils::From(c, r, position), position)).x;
                // The test is true for slot (0, 0, 0) alone, the first one visited. It seeds both
                // bounds with a real position, so the starting zeros never count as one.
                minX = (c | r | p) == 0 ? x : std::min(minX, x);
                maxX = (c | r | p) == 0 ? x : std::max(maxX, x);
            }
    // With slots from -200 to 260 the middle is 30, so all maps shift by -30 to bring it to the
    // screen's centre at 0.
    const float dx = ScreenRect.Center().x - (minX + maxX) / 2;
    map1->ShiftX(dx);
    vertexMap->ShiftX(dx);
    edgeMap->ShiftX(dx);
    // Listeners run when the lattice and maps are final but before this puzzle's slot array and
    // sticks exist. Whatever needs the sticks has to wait for the board updates that CreateMatch
    // fires.
    OnBoardReady.Raise();

    _pos = 3;
    _col = size.Col;
    _row = size.Row;
    ColShift = size.ColShift;
    RowShift = size.RowShift;
    positions = Domain::Array3D<MatchPtr>(_col, _row, 3);

    // Records each slot under its edge, with or without a stick, so that clicks can find empty
    // slots too. Lattice edges that belong to no slot stay out, and a click on them finds nothing.
    for (std::int32_t c = 0; c < _col; ++c)
        for (std::int32_t r = 0; r < _row; ++r)
            for (std::int32_t p = 0; p < 3; ++p) {
                const auto position = static_cast<Position>(p);
                _inverseEdgeMap[GetEdgePoint(TriCellPointUtils::From(c, r, position), position)] = {c, r, p};
            }

    for (std::int32_t i = 0; i < _col; ++i)
        for (std::int32_t j = 0; j < _row; ++j) {
            // The board may be larger than the figure; slots beyond the figure's width or height
            // start empty.
            if (i >= puzzle->shapeWidth || j >= puzzle->shapeHeight)
                continue;
            for (std::int32_t p = 0; p < 3; ++p)
                if (puzzle->getSafeMatch(i, j, p)) {
                    ++_matchesInit;
                    // The shifts apply to the board slot only: with shifts 2 and 1, figure slot
                    // (0, 0, 1) becomes board slot (2, 1, 1).
                    CreateMatch(i + ColShift, j + RowShift, static_cast<Position>(p), puzzle.get());
                }
        }
}

// Does nothing without a lattice. Otherwise listeners are told first, while the old lattice can
// still be read, and it is dropped afterwards.
void NewTriangleGridViewModel::Clear2() {
    if (!grid1)
        return;
    OnClear.Raise();
    grid1.reset();
}

// Finds the cell under the pointer and compares the distances to the centres of that cell's edges
// only. It returns false just when the maps are missing; whether the edge is a slot of the board
// is for the caller to test.
bool NewTriangleGridViewModel::TryGetClosestEdgePoint(float x, float y, TriEdgePoint& edge) const {
    if (!map1 || !edgeMap)
        return false;
    const auto sides = EdgesOf(map1->PointAt(Vector2{x, y}));
    const Vector2 pointer{x, y};
    // A squared distance cannot be negative, so -1 marks that no edge has been measured yet. On a
    // tie the earlier edge stays.
    float best = -1;
    for (const auto& side : sides) {
        const float d = (edgeMap->Position(side) - pointer).SqrMagnitude();
        if (best < 0 || d < best) {
            best = d;
            edge = side;
        }
    }
    return true;
}

// Empty when there are no maps yet or when the nearest edge belongs to no slot. A slot is returned
// whether or not it holds a stick.
std::optional<GridSlot> NewTriangleGridViewModel::TryGetGridClickTarget(float x, float y) const {
    TriEdgePoint edge;
    if (!TryGetClosestEdgePoint(x, y, edge))
        return std::nullopt;
    const auto it = _inverseEdgeMap.find(edge);
    if (it == _inverseEdgeMap.end())
        return std::nullopt;
    return GridSlot{it->second[0], it->second[1], static_cast<Position>(it->second[2])};
}

void NewTriangleGridViewModel::OnGridClick(float x, float y) {
    const auto slot = TryGetGridClickTarget(x, y);
    if (!slot)
        return;
    Platform::Log::Info("colRowPos = [" + std::to_string(slot->column) + ", " + std::to_string(slot->row) +
                        ", " + std::to_string(static_cast<int>(slot->position)) + "]");
    PutThroughSceneRoot(slot->column, slot->row, slot->position);
}

void NewTriangleGridViewModel::OnGridRightClick(float x, float y) {
    TriEdgePoint edge;
    if (!TryGetClosestEdgePoint(x, y, edge))
        return;
    // Looks among the sticks rather than the slots, so a right click by an empty slot changes
    // nothing.
    if (const auto it = matchsticks.find(edge); it != matchsticks.end())
        it->second->ToggleSelection();
}

bool NewTriangleGridViewModel::isInsideGrid(std::int32_t column, std::int32_t row, Position position) const {
    // The slot's column counts from its row's start, where the lattice's row begins.
    if (!grid1)
        return false;
    const TriCellPoint base = TriCellPointUtils::From(column, row, Position::Horizontal_Left);
    // The lattice cell always comes from position 0, and the position itself goes in as the third
    // coordinate.
    return grid1->Contains({base.X, base.Y, static_cast<std::int32_t>(position)});
}

// Registers the stick under its slot and under its edge, and only then fires the update, so
// listeners find it both ways. The edge comes from the same conversion the click map uses; a
// different one here would make clicks miss the stick.
AbstractGridViewModel::MatchPtr NewTriangleGridViewModel::CreateMatch(std::int32_t column, std::int32_t row,
                                                                      Position position, const Puzzle*) {
    auto match = std::make_shared<Domain::Match>();
    match->init(column, row, position);
    match->CellPoint = TriCellPointUtils::From(column, row, position);
    match->EdgePoint = GetEdgePoint(match->CellPoint, position);
    SetMatch(column, row, position, match);
    matchsticks[match->EdgePoint] = match;
    FireBoardUpdated();
    return match;
}

// Undoes both registrations of CreateMatch before the update fires. The stick must not be null, as
// its stored edge is the key to erase.
void NewTriangleGridViewModel::removeFromGrid(const MatchPtr& match) {
    AbstractGridViewModel::removeFromGrid(match);
    matchsticks.erase(match->EdgePoint);
    FireBoardUpdated();
}

TriEdgePoint NewTriangleGridViewModel::GetEdgePoint(TriCellPoint point, Position position) const {
    const auto index = static_cast<std::int32_t>(position);
    if (index < 0 || index > 2)
        throw Platform::ArgumentOutOfRangeError("position", "A triangle cell has edges 0 to 2");
    return EdgesOf(point)[static_cast<std::size_t>(index)];
}

Vector2 NewTriangleGridViewModel::GetEdgePosition(TriEdgePoint edge) const {
    if (!edgeMap)
        throw Platform::InvalidOperationError("The triangle board has no lattice yet.");
    return edgeMap->Position(edge);
}

// Steps half a slot length from the edge's centre both ways along the stick's direction. At scale
// 1 a slot is 112.5 long, so at rotation 0 the ends lie 56.25 left and right of the centre.
std::pair<Vector2, Vector2> NewTriangleGridViewModel::SlotEnds(GridSlot slot) const {
    const Vector2 centre = GetEdgePosition(
        GetEdgePoint(TriCellPointUtils::From(slot.column, slot.row, slot.position), slot.position));
    const float turn = GetRotationByPosition(slot.position) * Platform::Engine::Mathf::Deg2Rad;
    const Vector2 half = Vector2{std::cos(turn), std::sin(turn)} * (SlotLength() / 2);
    return {centre - half, centre + half};
}

// Degrees. -120 lies on the same line as 60 but points the other way, which decides the end that
// SlotEnds returns first.
float NewTriangleGridViewModel::GetRotationByPosition(Position position) const {
    switch (position) {
    case Position::Horizontal_Left:
        return -120;
    case Position::Vertical_Center:
        return -60;
    default:
        return 0;
    }
}

Vector2 NewTriangleGridViewModel::GetCoordsByGridPosition(GridSlot slot) const {
    return GetLegacyTriangleAnchor(slot.column, slot.row);
}

// Works from the stick length alone, without the lattice maps. Even rows are moved right by half a
// stick, and rows are the height of an equilateral triangle apart: with L = 100, column 1 lies at
// (150, 0) in row 0 and at (100, -86.6) in row 1.
Vector2 NewTriangleGridViewModel::GetLegacyTriangleAnchor(std::int32_t column, std::int32_t row) const {
    const float L = static_cast<float>(MatchLength);
    return {static_cast<float>(column) * L + (row % 2 == 0 ? L / 2 : 0),
            -static_cast<float>(row) * L * 0.8660254f};
}

Geometry::ShapesCountInfo NewTriangleGridViewModel::calculateShapes(bool isEqualShapes) const {
    return Geometry::TriangleShapeCalculator().Calculate(GridViewModelDataProvider(*this), isEqualShapes);
}

Geometry::ShapesCountInfo NewTriangleGridViewModel::calculateQuadrangles() const {
    return Geometry::QuadrangleShapeCalculator().Calculate(GridViewModelDataProvider(*this), false);
}

bool NewTriangleGridViewModel::checkTargets() {
    return CheckTriangleTargets(*this, calculateQuadrangles());
}

// The mean position of all sticks, selected or not, so the pivot does not depend on the selection.
// Without sticks it is zero, which also avoids dividing by zero.
Vector2 NewTriangleGridViewModel::CalculateCenter() const {
    if (matchsticks.empty() || !edgeMap)
        return Vector2::Zero();
    double sx = 0, sy = 0;
    for (const auto& [edge, match] : matchsticks) {
        const Vector2 q = edgeMap->Position(edge);
        sx += q.x;
        sy += q.y;
    }
    const auto n = static_cast<double>(matchsticks.size());
    // Halves to even, as the symmetry tools round a figure's centre.
    return {static_cast<float>(std::nearbyint(sx / n)), static_cast<float>(std::nearbyint(sy / n))};
}

// Works in two passes: the first collects and clears every selected stick, the second selects the
// sticks at the moved places. In a single pass, a stick just selected could be met again and moved
// twice. Callers test edgeMap first, because it is read here without a check.
template <class Transform> void NewTriangleGridViewModel::MoveSelection(Transform transform) {
    const Vector2 c = CalculateCenter();
    std::vector<Vector2> places;
    for (const auto& [edge, match] : matchsticks)
        if (match->isSelected.Value()) {
            match->isSelected.SetValue(false);
            places.push_back(edgeMap->Position(edge));
        }
    for (const Vector2& q : places) {
        const auto it = matchsticks.find(edgeMap->PointAt(transform(c, q)));
        // Each moved place must fall on an edge that holds a stick, since there is no flag to set
        // on an empty edge.
        if (it == matchsticks.end())
            throw Platform::KeyNotFoundError("No matchstick lies at the moved place of a selected one.");
        it->second->isSelected.SetValue(true);
    }
}

void NewTriangleGridViewModel::RotateSelectedClockwise(int degrees) {
    if (!edgeMap)
        return;
    // Negative because a positive angle turns anticlockwise where y grows upward. For 60 degrees,
    // a stick 10 right of the centre goes to 5 right and 8.66 below.
    const float theta = -static_cast<float>(degrees) * Platform::Engine::Mathf::PI / 180.0f;
    const float cs = std::cos(theta), sn = std::sin(theta);
    MoveSelection([&](Vector2 c, Vector2 q) {
        return Vector2{c.x + cs * (q.x - c.x) - sn * (q.y - c.y), c.y + sn * (q.x - c.x) + cs * (q.y - c.y)};
    });
}

void NewTriangleGridViewModel::ReflectSelectedVertical() {
    if (!edgeMap)
        return;
    // Mirrors across the vertical line through the centre: with the centre at x = 10, a stick at
    // 30 goes to -10 and keeps its y.
    MoveSelection([](Vector2 c, Vector2 q) { return Vector2{2 * c.x - q.x, q.y}; });
}

// Adds to the present selection without clearing it. A slot without a stick is only logged.
void NewTriangleGridViewModel::SelectMatch(std::int32_t column, std::int32_t row, Position position) {
    const auto edge = GetEdgePoint(TriCellPointUtils::From(column, row, position), position);
    if (const auto it = matchsticks.find(edge); it != matchsticks.end()) {
        it->second->isSelected.SetValue(true);
        return;
    }
    Platform::Log::Warning("No matchstick found at (" + std::to_string(column) + ", " + std::to_string(row) +
                           ", " + Domain::GridPositionName(position) + ")");
}

void NewTriangleGridViewModel::SelectMatch(const Geometry::SolutionFinder::Move& move) {
    SelectMatch(move.X, move.Y, static_cast<Position>(move.Z));
}

void NewTriangleGridViewModel::DeselectAll() {
    for (const auto& [edge, match] : matchsticks)
        match->isSelected.SetValue(false);
}

// The slots come in the map's edge order, not in the order of selection.
std::vector<GridSlot> NewTriangleGridViewModel::GetSelectedMatches() const {
    std::vector<GridSlot> slots;
    for (const auto& [edge, match] : matchsticks)
        if (match->isSelected.Value())
            slots.push_back({match->column, match->row, match->position});
    return slots;
}

std::vector<GridSlot> NewTriangleGridViewModel::GetAllMatches() const {
    std::vector<GridSlot> slots;
    std::set<GridSlot> seen;
    for (const auto& [edge, match] : matchsticks) {
        const GridSlot slot{match->column, match->row, match->position};
        // The map is unique by edge, whereas this set makes the list unique by slot; the first
        // occurrence keeps its place.
        if (seen.insert(slot).second)
            slots.push_back(slot);
    }
    return slots;
}

Puzzle NewTriangleGridViewModel::CreateSingleTrianglePuzzle() {
    Puzzle p;
    p.IsEqualShapes = true;
    p.ShapeMode = Puzzle::ShapeModeType::TRIANGLE;
    p.gameMode = Puzzle::GameMode::REMOVE;
    p.screenSize = Puzzle::ScreenSize::ALIGNMENT_OFF;
    p.GameModeValue = 0;
    p.GameShapeValue = 1;
    p.shapeWidth = 2;
    p.shapeHeight = 2;
    p.Shape = Domain::Array3D<bool>(2, 2, 3);
    // The two slanted sides come from slot (0, 0), positions 0 and 1, and the horizontal side is
    // position 2 of the row below. That is why a single triangle needs a shape two rows high.
    p.Shape.Set(0, 0, 0, true);
    p.Shape.Set(0, 0, 1, true);
    p.Shape.Set(0, 1, 2, true);
    return p;
}

} // namespace Marrowfen::Stickwright::Features::Grid
