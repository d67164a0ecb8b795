#pragma once
// Reads the board on screen the way a player looks at it: where each stick slot is on the screen,
// and which taps turn the board into a stored solution.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Code/Features/Board/BoardLevelFlow.h"
#include "game/Code/Features/Grid/AbstractGridViewModel.h"
#include "game/Code/Features/Grid/GridSlot.h"
#include "platform/DI/ServiceResolver.h"
#include "platform/Engine/Math.h"

namespace Marrowfen::Stickwright::Testing {

class BoardDriver {
public:
    // The Board scope's resolver, or null outside the scene "Board".
    static std::shared_ptr<Platform::DI::ServiceResolver> Scope();
    static std::shared_ptr<Features::Board::BoardLevelFlow> Flow();
    static std::shared_ptr<Features::Grid::AbstractGridViewModel> Grid();
    template <class T> static std::shared_ptr<T> Resolve() {
        auto scope = Scope();
        return scope ? scope->Resolve<T>() : nullptr;
    }

    // The screen pixel (origin bottom-left) where a slot of the current board is drawn.
    static Platform::Engine::Vector2 ScreenOf(Features::Grid::GridSlot slot);
    // The taps that reach the slots of `target` from the board's sticks: each stick not in it is
    // taken, each empty slot of it is filled, in take-then-put pairs.
    static std::vector<Features::Grid::GridSlot> TapsTo(const std::vector<Features::Grid::GridSlot>& target);

    // The slots of the first stored solution of shape puzzle `level` (1-based) on this board;
    // nullopt without a solution file.
    static std::optional<std::vector<Features::Grid::GridSlot>> ShapesSolutionTaps(int level);
    // The taps that turn the numbers board into the equation `solution` ("8-8=0"), the sign's
    // first when the sign changes.
    static std::vector<Platform::Engine::Vector2> NumbersSolutionTaps(const std::string& solution);
};

} // namespace Marrowfen::Stickwright::Testing
