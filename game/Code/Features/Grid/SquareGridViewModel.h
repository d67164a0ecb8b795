#pragma once
// The board of shape puzzles on the square grid, and the base of the numbers board.
#include <vector>

#include "game/Code/Features/Grid/AbstractGridViewModel.h"

namespace Marrowfen::Stickwright::Features::Grid {

class SquareGridViewModel : public AbstractGridViewModel {
public:
    SquareGridViewModel();

    void BuildBoard(std::shared_ptr<const Domain::Puzzle> puzzle) override;
    void OnGridClick(float x, float y) override;
    void OnGridRightClick(float x, float y) override;
    bool isInsideGrid(std::int32_t col, std::int32_t row, Position pos) const override;
    MatchPtr CreateMatch(std::int32_t col, std::int32_t row, Position pos,
                         const Domain::Puzzle* puzzle) override;
    bool checkTargets() override;
    Geometry::ShapesCountInfo calculateShapes(bool isEqualShapes) const override;
    Platform::Engine::Vector2 GetCoordsByGridPosition(GridSlot slot) const override;
    float GetRotationByPosition(Position pos) const override;

    bool isHorizontalAllowed(std::int32_t column, std::int32_t row) const;
    bool isVerticalAllowed(std::int32_t column, std::int32_t row) const;
    bool IsAllowed(std::int32_t column, std::int32_t row, Position position) const {
        return isInsideGrid(column, row, position);
    }

    // The slot of the stick line nearest to a board-local point; it may lie off the board.
    GridSlot MapTap(float x, float y) const;

    std::vector<Position> allowedPositions;

protected:
    void loadPuzzle(const Domain::Puzzle& puzzle, std::int32_t column, std::int32_t row);
    // The tapped slot when it lies on the board (0 <= column < C, 0 <= row < R, position < 2).
    std::optional<GridSlot> TappedSlot(float x, float y) const;
};

} // namespace Marrowfen::Stickwright::Features::Grid
