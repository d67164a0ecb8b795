/*
 * Decides what a tap on a slot does, by whether the slot holds a stick. Taking a stick moves it
 * from the grid to the hand, and placing one asks the board for it and creates it anew. Both paths
 * end in the win check, while a refused move returns before it.
 */
#include "game/Code/Features/Grid/MatchstickControl.h"

#include "game/Code/Features/Board/BoardViewModel.h"
#include "game/Code/Features/Grid/AbstractGridViewModel.h"
#include "platform/Core/Errors.h"
#include "platform/Core/Log.h"

namespace Marrowfen::Stickwright::Features::Grid {

using Domain::Puzzle;

void MatchstickControl::put(std::int32_t col, std::int32_t row, Domain::GridPosition pos) {
    if (!boardViewModel)
        throw Platform::InvalidOperationError("MatchstickControl has no board view model.");
    const auto board = boardViewModel->gridViewModel;
    if (!board)
        throw Platform::InvalidOperationError("MatchstickControl: no board is being played.");
    Platform::Log::Info("attempting to put at col: " + std::to_string(col) + " row: " + std::to_string(row) +
                        " position: " + Domain::GridPositionName(pos));
    const auto z = static_cast<std::int32_t>(pos);
    if (auto stick = board->getMatchSafe(col, row, z)) {
        if (board->isPartOfInitialFigure(col, row, pos)) {
            if (board->gameMode() == Puzzle::GameMode::ADD) {
                boardViewModel->ShowMessageById("youCanOnlyAdd");
                return;
            }
            // A GameModeValue of -1 switches the limit off. With a limit of 2 and matchesMoved
            // already at 2, the tap only shows the message.
            if (board->GameModeValue() != -1 && board->matchesMoved == board->GameModeValue()) {
                boardViewModel->ShowMessageById("noMoreMoves");
                return;
            }
            // Counted for sticks of the initial figure only, so taking back a stick put on another
            // slot costs no move.
            ++board->matchesMoved;
            ++board->moves;
        }
        Platform::Log::Info("PUT MATCH col: " + std::to_string(col) + " row: " + std::to_string(row) +
                            " position: " + Domain::GridPositionName(pos));
        board->removeFromGrid(stick);
        board->pushMatch(stick);
    } else {
        // A null result places nothing, but the steps view is refreshed either way.
        if (auto placed = board->getMatch(col, row, pos))
            board->CreateMatch(placed->column, placed->row, placed->position, board->puzzle());
        board->updateStepsView();
    }
    board->checkWinState();
}

} // namespace Marrowfen::Stickwright::Features::Grid
