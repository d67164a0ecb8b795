#pragma once
// The solution overlay's state: shown from the pause overlay, closed by a tap; closing counts an
// interstitial attempt.
#include <memory>

#include "game/Code/Core/Navigation/IViewModel.h"

namespace Marrowfen::Stickwright::Core::Ads {
class AdsPolicyService;
}
namespace Marrowfen::Stickwright::Domain {
class NumberPuzzle;
class Puzzle;
} // namespace Marrowfen::Stickwright::Domain
namespace Marrowfen::Stickwright::Features::Board {
class BoardDataModel;
}

namespace Marrowfen::Stickwright::Features::Solution {

class SolutionViewModel : public Core::Navigation::IViewModel {
public:
    void Construct(std::shared_ptr<Board::BoardDataModel> boardDataModel,
                   std::shared_ptr<Core::Ads::AdsPolicyService> adsPolicyService);

    void Open();
    void Close();

    std::shared_ptr<const Domain::Puzzle> Puzzle() const;
    // Null when the board holds a shape puzzle.
    const Domain::NumberPuzzle* NumberPuzzle() const;

private:
    std::shared_ptr<Board::BoardDataModel> boardDataModel;
    std::shared_ptr<Core::Ads::AdsPolicyService> adsPolicyService;
};

} // namespace Marrowfen::Stickwright::Features::Solution
