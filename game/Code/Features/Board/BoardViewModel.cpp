/*
 * Passes messages and the win on to whoever shows them, and builds the move counter's text and the
 * puzzle's description on demand from the shared counters and the puzzle data.
 */
#include "game/Code/Features/Board/BoardViewModel.h"

#include "game/Code/Features/Board/BoardDataModel.h"
#include "game/Code/Features/Victory/VictoryViewModel.h"

namespace Marrowfen::Stickwright::Features::Board {

BoardViewModel::BoardViewModel(std::shared_ptr<Victory::VictoryViewModel> victoryViewModel,
                               std::shared_ptr<BoardDataModel> boardDataModel)
    : victoryViewModel_(std::move(victoryViewModel)), boardDataModel_(std::move(boardDataModel)) {}

BoardViewModel::~BoardViewModel() = default;

void BoardViewModel::OpenVictoryView() {
    if (victoryViewModel_)
        victoryViewModel_->Open();
}

void BoardViewModel::ShowMessageById(const std::string& messageId) {
    // Setting the value is the whole delivery: the subscriber shows the text.
    MessageTextId.SetValue(messageId);
}

void BoardViewModel::ShowNonLocalizedMessage(const std::string& text) {
    NonLocalizedMessage.SetValue(text);
}

std::string BoardViewModel::GetMovesCountText() const {
    if (MovesMax.Value() <= 0)
        return {};
    // With MovesCount 2 and MovesMax 5 the text is "2/5".
    return std::to_string(MovesCount.Value()) + "/" + std::to_string(MovesMax.Value());
}

std::string BoardViewModel::GetPuzzleDescription() const {
    if (!boardDataModel_)
        return {};
    // A number puzzle takes precedence over a shape puzzle; with neither set, the description is
    // empty.
    if (boardDataModel_->NumberPuzzle)
        return boardDataModel_->GetNumberPuzzleDescription();
    const auto& puzzle = boardDataModel_->ShapePuzzle.Value();
    return puzzle ? puzzle->Description : std::string();
}

} // namespace Marrowfen::Stickwright::Features::Board
