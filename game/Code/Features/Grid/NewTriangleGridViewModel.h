/*
 * Holds the lattice, its three coordinate maps and two lookups by edge: one for the sticks
 * present, one for the slots. BuildBoard has to run with a triangle puzzle before the rest is of
 * use; until then the optionals are empty, Grid and Map return null, isInsideGrid is false and
 * clicks find no target. The slot queries, the selection and the drawing positions all go through
 * the same edge points.
 */
#pragma once
// The board of shape puzzles on the triangle grid: a lattice of triangle cells with cell, vertex
// and edge maps, slots converted to lattice edges and back, clicks taken by the nearest edge, and
// a stick selection that can be rotated or mirrored about the figure's centre.
#include <array>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "game/Code/Features/Grid/AbstractGridViewModel.h"
#include "game/Code/Geometry/Utils/SolutionFinder.h"

namespace Marrowfen::Stickwright::Features::Grid {

class NewTriangleGridViewModel : public AbstractGridViewModel {
public:
    // Sorts by Y, then X, then the edge index, so walking the maps visits edges row by row. An
    // edge with Y 0 and X 5 comes before one with Y 1 and X 0.
    struct EdgeOrder {
        bool operator()(const Platform::TriGrid::TriEdgePoint& a,
                        const Platform::TriGrid::TriEdgePoint& b) const {
            return std::tie(a.Y, a.X, a.I) < std::tie(b.Y, b.X, b.I);
        }
    };

    static constexpr Platform::Engine::Vector2 screenSize{1080, 1920};
    // The origin is the middle of the screen: -540 + 1080 / 2 = 0, and likewise for the height.
    static constexpr Platform::TriGrid::WindowRect ScreenRect{-540, -960, 1080, 1920};

    NewTriangleGridViewModel() = default;

    void BuildBoard(std::shared_ptr<const Domain::Puzzle> puzzle) override;
    void OnGridClick(float x, float y) override;
    void OnGridRightClick(float x, float y) override;
    bool isInsideGrid(std::int32_t column, std::int32_t row, Position position) const override;
    MatchPtr CreateMatch(std::int32_t column, std::int32_t row, Position position,
                         const Domain::Puzzle* puzzle) override;
    // Points into the optional, so the pointer must not be kept across BuildBoard, which resets
    // the lattice.
    const CellLattice* Grid() const override { return grid1 ? &*grid1 : nullptr; }
    CellLattice* MutableGrid() { return grid1 ? &*grid1 : nullptr; }
    const Platform::TriGrid::TriCellMap* Map() const override { return map1 ? &*map1 : nullptr; }
    // A ratio to the reference length: a MatchLength of 65 gives 0.5, which makes a slot 56.25
    // long.
    float Scale() const override { return static_cast<float>(MatchLength) / defaultMatchLength; }
    // Slots are the lattice's edges, a cell's side long.
    float SlotLength() const override { return cellDimensions.x * Scale(); }
    std::pair<Platform::Engine::Vector2, Platform::Engine::Vector2> SlotEnds(GridSlot slot) const override;
    bool checkTargets() override;
    Geometry::ShapesCountInfo calculateShapes(bool isEqualShapes) const override;
    Geometry::ShapesCountInfo calculateQuadrangles() const;
    Platform::Engine::Vector2 GetCoordsByGridPosition(GridSlot slot) const override;
    Platform::Engine::Vector2 GetLegacyTriangleAnchor(std::int32_t column, std::int32_t row) const;
    float GetRotationByPosition(Position position) const override;
    void removeFromGrid(const MatchPtr& match) override;
    Platform::TriGrid::TriEdgePoint GetEdgePoint(Platform::TriGrid::TriCellPoint point,
                                                 Position position) const override;
    Platform::Engine::Vector2 GetEdgePosition(Platform::TriGrid::TriEdgePoint edge) const override;
    void RotateSelectedClockwise(int degrees) override;
    void ReflectSelectedVertical() override;

    // When the result is false, edge is left as the caller passed it.
    bool TryGetClosestEdgePoint(float x, float y, Platform::TriGrid::TriEdgePoint& edge) const;
    std::optional<GridSlot> TryGetGridClickTarget(float x, float y) const;

    void SelectMatch(std::int32_t column, std::int32_t row, Position position);
    void SelectMatch(const Geometry::SolutionFinder::Move& move);
    void DeselectAll();
    std::vector<GridSlot> GetSelectedMatches() const;
    std::vector<GridSlot> GetAllMatches() const;
    Platform::Engine::Vector2 CalculateCenter() const;
    static Domain::Puzzle CreateSingleTrianglePuzzle();
    void PutPointerAt(Platform::Engine::Vector2) {}

    std::optional<CellLattice> grid1;
    std::optional<Platform::TriGrid::TriCellMap> map1;
    // Only edges that hold a stick have an entry. The sticks are shared with the slot array, so
    // change both together through CreateMatch and removeFromGrid.
    std::map<Platform::TriGrid::TriEdgePoint, MatchPtr, EdgeOrder> matchsticks;
    std::optional<Platform::TriGrid::TriEdgeMap> edgeMap;
    std::optional<Platform::TriGrid::TriVertexMap> vertexMap;
    // Cell width and row height at scale 1; the width is also the length of a slot.
    Platform::Engine::Vector2 cellDimensions{112.5f, 99.0f};
    float defaultMatchLength = 130;
    // Column, row and position of each slot by its edge, empty slots included. It is filled once
    // per build and does not change as sticks move.
    std::map<Platform::TriGrid::TriEdgePoint, std::array<std::int32_t, 3>, EdgeOrder> _inverseEdgeMap;

private:
    void Clear2();
    // Defined in the .cpp, so it can be used only from there. The transform receives the figure's
    // centre and a stick's position and returns the new position.
    template <class Transform> void MoveSelection(Transform transform);
};

} // namespace Marrowfen::Stickwright::Features::Grid
