/*
 * Decides whether a free hint is due, spends hints from the counter, and hands saving to the
 * current board instance.
 */
#include "game/Code/Core/Status.h"

#include "game/Code/Features/Board/BoardObsoleteView.h"
#include "platform/Core/Errors.h"

namespace Marrowfen::Stickwright::Core {

bool Status::HasFree(Clock::time_point now) const {
    // The comparison is strict: exactly 24 hours is not yet enough.
    return now - lastTimeGotFreeDate > std::chrono::hours(24);
}

void Status::SpendHint(const std::function<void()>& onSuccess, const std::function<void()>& onFailure) {
    if (hints > 0) {
        // Lowered before the callback, so onSuccess already sees the new count: 14 after the first
        // of 15.
        --hints;
        if (onSuccess)
            onSuccess();
        return;
    }
    if (onFailure)
        onFailure();
}

void Status::Commit() {
    auto* board = Features::Board::BoardObsoleteView::Instance();
    if (board == nullptr)
        throw Platform::InvalidOperationError("Status.Commit: there is no board scene to save through.");
    board->Save();
}

} // namespace Marrowfen::Stickwright::Core
