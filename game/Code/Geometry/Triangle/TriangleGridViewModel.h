#pragma once
// The older board of triangle puzzles: stick places and clicks by its own arithmetic instead of
// lattice maps, on the same slot lattice, sizes and counters as the newer board.
#include <vector>

#include "game/Code/Features/Grid/AbstractGridViewModel.h"

namespace Assets::Scripts::Geometry::Triangle {

class TriangleGridViewModel : public Marrowfen::Stickwright::Features::Grid::AbstractGridViewModel {
public:
    using GridSlot = Marrowfen::Stickwright::Features::Grid::GridSlot;
    using Puzzle = Marrowfen::Stickwright::Domain::Puzzle;
    static constexpr std::int32_t MAX_EDGE_VALUE = 7;

    TriangleGridViewModel();

    void BuildBoard(std::shared_ptr<const Puzzle> puzzle) override;
    void OnGridClick(float x, float y) override;
    void OnGridRightClick(float x, float y) override;
    bool isInsideGrid(std::int32_t column, std::int32_t row, Position position) const override;
    MatchPtr CreateMatch(std::int32_t column, std::int32_t row, Position position,
                         const Puzzle* puzzle) override;
    bool checkTargets() override;
    Marrowfen::Stickwright::Geometry::ShapesCountInfo calculateShapes(bool isEqualShapes) const override;
    Marrowfen::Stickwright::Geometry::ShapesCountInfo calculateQuadrangles() const;
    Platform::Engine::Vector2 GetCoordsByGridPosition(GridSlot slot) const override;
    float GetRotationByPosition(Position position) const override;

    // The slot under a board-local point, or none off the board.
    std::optional<GridSlot> MapClick(float x, float y) const;

    bool isLeftAllowed(std::int32_t row, std::int32_t column) const;
    bool isCenterAllowed(std::int32_t row, std::int32_t column) const;
    bool isRightAllowed(std::int32_t row, std::int32_t column) const;
    static bool isEven(std::int32_t columnHalf) { return columnHalf % 2 == 0; }
    static double getColShift(std::int32_t row, std::int32_t length) {
        return isEven(row) ? length * 0.49999999999999994 : 0.0;
    }

    float _rowHeight = 0;
    std::vector<Position> allowedPositions;
};

} // namespace Assets::Scripts::Geometry::Triangle
