/*
 * Switches a visibility flag and hands out the puzzles held by the shared board data model, so the
 * overlay stores no puzzle itself. Construct supplies both collaborators; until then the getters
 * return null and Close only hides.
 */
#include "game/Code/Features/Solution/SolutionViewModel.h"

#include "game/Code/Core/Ads/AdsPolicyService.h"
#include "game/Code/Features/Board/BoardDataModel.h"

namespace Marrowfen::Stickwright::Features::Solution {

void SolutionViewModel::Construct(std::shared_ptr<Board::BoardDataModel> boardDataModel_,
                                  std::shared_ptr<Core::Ads::AdsPolicyService> adsPolicyService_) {
    boardDataModel = std::move(boardDataModel_);
    adsPolicyService = std::move(adsPolicyService_);
}

void SolutionViewModel::Open() {
    IsVisible.SetValue(true);
}

// Hides first, then reports to the ads policy, so OnSolutionClosed runs with IsVisible already
// false.
void SolutionViewModel::Close() {
    IsVisible.SetValue(false);
    if (adsPolicyService)
        adsPolicyService->OnSolutionClosed();
}

std::shared_ptr<const Domain::Puzzle> SolutionViewModel::Puzzle() const {
    return boardDataModel ? boardDataModel->ShapePuzzle.Value() : nullptr;
}

// The pointer is non-owning and leads into the board data model, so fetch it again after the
// board's puzzle changes.
const Domain::NumberPuzzle* SolutionViewModel::NumberPuzzle() const {
    return boardDataModel && boardDataModel->NumberPuzzle ? &*boardDataModel->NumberPuzzle : nullptr;
}

} // namespace Marrowfen::Stickwright::Features::Solution
