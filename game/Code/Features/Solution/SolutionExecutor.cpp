/*
 * Receives template cells from GridIterator and adds a matchstick place to the board's grid for
 * each one that is set. The template is held by value, while the board is shared.
 */
#include "game/Code/Features/Solution/SolutionExecutor.h"

#include "game/Code/Features/Board/BoardViewModel.h"
#include "game/Code/Features/Grid/AbstractGridViewModel.h"
#include "platform/Core/Errors.h"

namespace Marrowfen::Stickwright::Features::Solution {

SolutionExecutor::SolutionExecutor(Domain::Array3D<bool> solutionTemplate,
                                   Domain::Puzzle::ShapeModeType shapeMode, std::int32_t solutionOffsetX,
                                   std::int32_t solutionOffsetY,
                                   std::shared_ptr<Board::BoardViewModel> boardViewModel_)
    : _template(std::move(solutionTemplate)), _shapeMode(shapeMode), _solutionOffsetX(solutionOffsetX),
      _solutionOffsetY(solutionOffsetY), boardViewModel(std::move(boardViewModel_)) {}

void SolutionExecutor::Execute(std::int32_t column, std::int32_t row, std::int32_t position) {
    // Unset cells return before the shape check, so a template with no set cell raises no shape
    // mode error.
    if (!_template.Get(column, row, position))
        return;
    switch (_shapeMode) {
    case Domain::Puzzle::ShapeModeType::SQUARE:
    case Domain::Puzzle::ShapeModeType::TRIANGLE:
        break;
    default:
        throw Platform::ArgumentOutOfRangeError("shapeMode", "Only square and triangle solutions are drawn.");
    }
    if (!boardViewModel || !boardViewModel->gridViewModel)
        return;
    // The place takes row first, then column: with offsets X = 1 and Y = 2, column 3 and row 0
    // become row 2 and column 4. The position is cast unchanged, so the template's third index has
    // to follow GridPosition's order.
    boardViewModel->gridViewModel->SolutionMatchsticks.Add(
        std::make_shared<Domain::MatchstickPlaceModel>(row + _solutionOffsetY, column + _solutionOffsetX,
                                                       static_cast<Domain::GridPosition>(position), true));
}

} // namespace Marrowfen::Stickwright::Features::Solution
