#pragma once
// A board scene without a window: the board screen model with its victory overlay, the move rule
// on a scene object, and the scene root that the boards reach statically. Taps go through the
// game's own move rule, so what wins here wins in the game.
#include <cstdint>
#include <memory>
#include <string>

#include "game/Code/Domain/GridPosition.h"
#include "game/Code/Features/Board/BoardViewModel.h"
#include "game/Code/Features/Grid/AbstractGridViewModel.h"
#include "game/Code/Features/Grid/IBoardSceneRoot.h"
#include "game/Code/Features/Victory/VictoryViewModel.h"

namespace Content {

class HeadlessBoard final : public Marrowfen::Stickwright::Features::Grid::IBoardSceneRoot {
public:
    using BoardViewModel = Marrowfen::Stickwright::Features::Board::BoardViewModel;
    using GridPosition = Marrowfen::Stickwright::Domain::GridPosition;

    // Only one may exist at a time: it registers itself as the board scene's root.
    HeadlessBoard();
    ~HeadlessBoard() override;
    HeadlessBoard(const HeadlessBoard&) = delete;
    HeadlessBoard& operator=(const HeadlessBoard&) = delete;

    // A new board of the given kind, bound to the screen model as the board being played.
    template <class Board> std::shared_ptr<Board> Make() {
        auto board = std::make_shared<Board>();
        board->Construct(model_);
        model_->gridViewModel = board;
        return board;
    }

    // A tap on a slot, handed to the move rule as the board's click handler does.
    void Tap(std::int32_t col, std::int32_t row, GridPosition pos);
    // Whether the victory overlay opened since the last call; closes it again.
    bool TakeWin();
    // The message id the last taps showed, if any; cleared as the screen does.
    std::string TakeMessage();

    BoardViewModel& Model() { return *model_; }

    Marrowfen::Stickwright::Features::Grid::MatchstickControl* matchstickControl() const override;
    Platform::Engine::Ref<Platform::Engine::SceneObject> GameBoard() const override { return board_; }
    std::int32_t GameBoardYShift() const override { return 0; }
    Platform::Engine::Ref<Platform::Engine::SceneObject> TriangleGridRoot() const override {
        return triRoot_;
    }

private:
    std::shared_ptr<Marrowfen::Stickwright::Features::Victory::VictoryViewModel> victory_;
    std::shared_ptr<BoardViewModel> model_;
    Platform::Engine::Ref<Platform::Engine::SceneObject> root_;
    Platform::Engine::Ref<Platform::Engine::SceneObject> board_;
    Platform::Engine::Ref<Platform::Engine::SceneObject> triRoot_;
    Marrowfen::Stickwright::Features::Grid::MatchstickControl* control_ = nullptr;
};

} // namespace Content
