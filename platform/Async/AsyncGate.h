#pragma once
// AsyncGate: one slot, handed out first come, first served. It is not re-entrant: a holder that
// waits again queues behind itself.
// - WaitAsync(token): an already cancelled token gives a cancelled task, even on a free gate; a free
//   gate gives a completed task (no suspension); otherwise the caller queues.
// - Cancelling a queued waiter's token takes it out of the queue and cancels only that waiter.
// - Release() hands the slot straight to the first waiter, which resumes inline; with no waiter the
//   gate becomes free. Releasing a free gate throws InvalidOperationError.
// - Dispose(): queued waiters and later waits fail with ObjectDisposedError("AsyncGate"); a
//   release after it does nothing.
#include <cstddef>
#include <cstdint>
#include <list>

#include "platform/Async/FrameTask.h"
#include "platform/Async/FrameTaskSource.h"
#include "platform/Async/StopToken.h"

namespace Platform::Async {

class AsyncGate {
public:
    AsyncGate() = default;
    AsyncGate(const AsyncGate&) = delete;
    AsyncGate& operator=(const AsyncGate&) = delete;

    FrameTask<> WaitAsync(StopToken token = {});
    void Release();
    void Dispose();

    bool Held() const { return held_; }
    std::size_t WaiterCount() const { return waiters_.size(); }
    bool IsDisposed() const { return disposed_; }

private:
    struct Waiter {
        std::uint64_t id;
        FrameTaskSource<> source;
        StopRegistration registration;
    };
    void CancelWaiter(std::uint64_t id, const StopToken& token);

    bool held_ = false;
    bool disposed_ = false;
    std::uint64_t nextId_ = 1;
    std::list<Waiter> waiters_;
};

} // namespace Platform::Async
