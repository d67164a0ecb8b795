#pragma once
// FrameTaskSource<T>: a FrameTask settled by hand.
// - The first of TrySetResult, TrySetCanceled and TrySetException wins; later ones return false.
// - Waiters resume inline, inside the settling call, in the order they started waiting.
// - Copies share one task. When the last copy goes away unsettled, nobody can settle the task any
//   more: its waiting coroutines are freed without resuming, and the task stays pending.
#include <memory>

#include "platform/Async/FrameTask.h"

namespace Platform::Async {

template <class T = void> class FrameTaskSource {
    using State = Detail::TaskState<T>;

public:
    FrameTaskSource() : core_(std::make_shared<Core>()) {}

    FrameTask<T> Task() const { return FrameTask<T>(core_->state); }
    bool IsCompleted() const { return core_->state->IsCompleted(); }

    template <class... U>
    requires(sizeof...(U) == (std::is_void_v<T> ? 0 : 1)) bool TrySetResult(U&&... value) {
        return Settle(core_->state->StoreResult(std::forward<U>(value)...));
    }
    bool TrySetCanceled(const StopToken& token = {}) { return Settle(core_->state->StoreCanceled(token)); }
    bool TrySetException(std::exception_ptr error) {
        return Settle(core_->state->StoreException(std::move(error)));
    }
    template <class E>
    requires std::derived_from<E, std::exception>
    bool TrySetException(E error) { return TrySetException(std::make_exception_ptr(std::move(error))); }

private:
    struct Core {
        std::shared_ptr<State> state = std::make_shared<State>();
        Core() = default;
        Core(const Core&) = delete;
        Core& operator=(const Core&) = delete;
        ~Core() {
            if (!state->IsCompleted())
                state->Abandon();
        }
    };

    bool Settle(bool stored) {
        if (stored)
            core_->state->Dispatch();
        return stored;
    }

    std::shared_ptr<Core> core_;
};

} // namespace Platform::Async
