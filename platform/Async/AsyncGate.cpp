/*
 * Hands one slot to waiters in arrival order, using a held flag and a list of task sources. A
 * waiter leaves the list before its task is settled, because settling can run the waiting code
 * inline and that code may call the gate again.
 */
#include "platform/Async/AsyncGate.h"

#include "platform/Core/Errors.h"

namespace Platform::Async {

FrameTask<> AsyncGate::WaitAsync(StopToken token) {
    if (disposed_)
        return FrameTask<>::FromException(ObjectDisposedError("AsyncGate"));
    if (token.IsCancellationRequested())
        return FrameTask<>::FromCanceled(token);
    if (!held_) {
        held_ = true;
        return FrameTask<>::CompletedTask();
    }
    std::uint64_t id = nextId_++;
    // A list keeps this reference valid while other waiters come and go; the id lets the cancel
    // callback find the entry later.
    Waiter& waiter = waiters_.emplace_back(Waiter{id, {}, {}});
    auto task = waiter.source.Task();
    waiter.registration = token.Register([this, id, token] { CancelWaiter(id, token); });
    return task;
}

void AsyncGate::CancelWaiter(std::uint64_t id, const StopToken& token) {
    for (auto it = waiters_.begin(); it != waiters_.end(); ++it) {
        if (it->id == id) {
            // Copied first, since erasing destroys the waiter and its own source.
            auto source = it->source;
            waiters_.erase(it); // also ends the registration that is calling us
            source.TrySetCanceled(token);
            return;
        }
    }
}

void AsyncGate::Release() {
    if (disposed_)
        return;
    if (!held_)
        throw InvalidOperationError("AsyncGate: Release without a matching wait.");
    if (waiters_.empty()) {
        held_ = false;
        return;
    }
    // The slot passes straight to the first waiter: the gate stays held.
    auto source = waiters_.front().source;
    waiters_.pop_front();
    source.TrySetResult();
}

void AsyncGate::Dispose() {
    if (disposed_)
        return;
    // Set before any waiter is failed, so a resumed one that calls Release or WaitAsync finds the
    // gate disposed.
    disposed_ = true;
    auto waiters = std::move(waiters_);
    waiters_.clear();
    for (auto& waiter : waiters) {
        waiter.registration.Dispose();
        waiter.source.TrySetException(ObjectDisposedError("AsyncGate"));
    }
}

} // namespace Platform::Async
