#pragma once
// The shared state behind a FrameTask: its outcome and the continuations waiting for it.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Async/Detail/ResumeHandle.h"
#include "platform/Async/StopToken.h"
#include "platform/Core/Errors.h"

namespace Platform::Async {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

namespace Detail {

// A waiting coroutine, or a plain callback.
struct Continuation {
    ResumePtr coroutine;
    std::function<void()> callback;

    void Run() {
        if (coroutine)
            coroutine->Resume();
        else if (callback)
            callback();
    }
};

class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase() = default;

    TaskStatus Status() const { return status_; }
    bool IsCompleted() const { return status_ != TaskStatus::Pending; }
    // The failure of a faulted or cancelled task (an OperationCancelledError for the latter).
    const std::exception_ptr& Exception() const { return error_; }
    const StopToken& CancelToken() const { return cancelToken_; }

    // Runs the continuation when the task completes, or now if it already has.
    void Await(Continuation continuation);

    // Records a failure; an OperationCancelledError makes the task cancelled. False when settled.
    bool StoreException(std::exception_ptr error);
    bool StoreCanceled(const StopToken& token);

    // Hands the waiting continuations to the caller, which runs them.
    std::vector<Continuation> TakeContinuations();
    // Runs every waiting continuation inline, in registration order.
    void Dispatch();
    // Nobody can settle this task any more: its waiters are dropped unresumed, freeing them.
    void Abandon();

    void RethrowIfFailed() const {
        if (error_)
            std::rethrow_exception(error_);
    }

protected:
    bool BeginStore() const { return status_ == TaskStatus::Pending; }
    void MarkSucceeded() { status_ = TaskStatus::Succeeded; }

private:
    TaskStatus status_ = TaskStatus::Pending;
    std::exception_ptr error_;
    StopToken cancelToken_;
    std::vector<Continuation> continuations_;
};

template <class T> class TaskState : public TaskStateBase {
public:
    bool StoreResult(T value) {
        if (!BeginStore())
            return false;
        value_.emplace(std::move(value));
        MarkSucceeded();
        return true;
    }
    // The result of a succeeded task; rethrows the failure of a failed one.
    const T& Get() const {
        if (!IsCompleted())
            throw InvalidOperationError("The task has not completed yet.");
        RethrowIfFailed();
        return *value_;
    }

private:
    std::optional<T> value_;
};

template <> class TaskState<void> : public TaskStateBase {
public:
    bool StoreResult() {
        if (!BeginStore())
            return false;
        MarkSucceeded();
        return true;
    }
    void Get() const {
        if (!IsCompleted())
            throw InvalidOperationError("The task has not completed yet.");
        RethrowIfFailed();
    }
};

} // namespace Detail
} // namespace Platform::Async
