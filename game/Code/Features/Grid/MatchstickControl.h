#pragma once
// The move rule: a tap on a stick takes it into the hand, a tap on an empty slot puts the hand's
// last stick there, counted against the puzzle's move limit. A scene component of the board scene.
#include <cstdint>
#include <memory>

#include "game/Code/Domain/GridPosition.h"
#include "platform/Engine/Component.h"

namespace Marrowfen::Stickwright::Features::Board {
class BoardViewModel;
}

namespace Marrowfen::Stickwright::Features::Grid {

class MatchstickControl : public Platform::Engine::Component {
public:
    // Injected when the board scene is built.
    void Construct(std::shared_ptr<Board::BoardViewModel> board) { boardViewModel = std::move(board); }

    // The caller passes a slot inside the board; the click handlers test it first.
    void put(std::int32_t col, std::int32_t row, Domain::GridPosition pos);

    std::shared_ptr<Board::BoardViewModel> boardViewModel;
};

} // namespace Marrowfen::Stickwright::Features::Grid
