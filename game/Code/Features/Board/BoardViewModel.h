#pragma once
// The board screen's shared state: counters and messages that the boards write and the screen
// shows, the board-updated stream, and the board of the current puzzle.
#include "platform/Reactive/EventStream.h"
#include "platform/Reactive/ReactiveValue.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Marrowfen::Stickwright::Features::Grid {
class AbstractGridViewModel;
}
namespace Marrowfen::Stickwright::Features::Victory {
class VictoryViewModel;
}

namespace Marrowfen::Stickwright::Features::Board {

class BoardDataModel;

class BoardViewModel {
public:
    // Either collaborator may be absent in a board tested on its own: a win then opens nothing,
    // and the description is the shape puzzle's.
    BoardViewModel(std::shared_ptr<Victory::VictoryViewModel> victoryViewModel = nullptr,
                   std::shared_ptr<BoardDataModel> boardDataModel = nullptr);
    BoardViewModel(const BoardViewModel&) = delete;
    BoardViewModel& operator=(const BoardViewModel&) = delete;
    virtual ~BoardViewModel();

    Platform::Reactive::ReactiveValue<std::int32_t> PuzzleNumber{0};
    Platform::Reactive::ReactiveValue<std::int32_t> MovesCount{0};
    Platform::Reactive::ReactiveValue<std::int32_t> MovesMax{0};
    Platform::Reactive::ReactiveValue<std::int32_t> StackSize{0};
    Platform::Reactive::ReactiveValue<bool> IsMovesCountVisible{false};
    Platform::Reactive::ReactiveValue<std::string> MessageTextId;
    Platform::Reactive::ReactiveValue<std::string> NonLocalizedMessage;
    Platform::Reactive::EventStream<> OnBoardUpdated;
    std::shared_ptr<Grid::AbstractGridViewModel> gridViewModel;

    void OpenVictoryView();
    void ShowMessageById(const std::string& messageId);
    void ShowNonLocalizedMessage(const std::string& text);
    // "" when MovesMax is 0 or less, else "MovesCount/MovesMax".
    std::string GetMovesCountText() const;
    std::string GetPuzzleDescription() const;

private:
    std::shared_ptr<Victory::VictoryViewModel> victoryViewModel_;
    std::shared_ptr<BoardDataModel> boardDataModel_;
};

} // namespace Marrowfen::Stickwright::Features::Board
