#pragma once
// Adds every stick of a template solution to the current board's solution places, moved by the
// puzzle's solution offset.
#include <memory>

#include "game/Code/Domain/Array3D.h"
#include "game/Code/Domain/Puzzle.h"
#include "game/Code/Features/Solution/GridIterator.h"

namespace Marrowfen::Stickwright::Features::Board {
class BoardViewModel;
}

namespace Marrowfen::Stickwright::Features::Solution {

class SolutionExecutor : public GridIterator::IGridExecutor {
public:
    SolutionExecutor(Domain::Array3D<bool> solutionTemplate, Domain::Puzzle::ShapeModeType shapeMode,
                     std::int32_t solutionOffsetX, std::int32_t solutionOffsetY,
                     std::shared_ptr<Board::BoardViewModel> boardViewModel);

    // ArgumentOutOfRangeError for a shape mode other than square and triangle.
    void Execute(std::int32_t column, std::int32_t row, std::int32_t position) override;

private:
    Domain::Array3D<bool> _template;
    Domain::Puzzle::ShapeModeType _shapeMode;
    std::int32_t _solutionOffsetX;
    std::int32_t _solutionOffsetY;
    std::shared_ptr<Board::BoardViewModel> boardViewModel;
};

} // namespace Marrowfen::Stickwright::Features::Solution
