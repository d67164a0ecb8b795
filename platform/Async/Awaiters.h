#pragma once
// What a FrameTask coroutine awaits besides other tasks, and the combinators over tasks.
//
// Frame-loop awaiters resume from FrameScheduler::Main() queues. Each takes a StopToken last: a
// token already cancelled fails the await at once, and cancelling while suspended resumes the
// coroutine inline (inside Cancel) with OperationCancelledError.
// - Yield(phase, token): resumes at the next drain of phase. Yielding to a phase while that phase
//   drains resumes at the next frame's occurrence.
// - Delay(seconds, time, token): counts the deltas of the frames after the one it started in, on
//   scaled or unscaled time; resumes in the Update drain of the frame where they reach seconds.
//   Zero completes at once; negative or NaN throws ArgumentOutOfRangeError at the call.
// - WaitUntil(predicate, phase, token): no suspension when predicate already holds; otherwise
//   checked at every drain of phase. A throwing predicate fails the await.
// - UntilCanceled(token): ends with OperationCancelledError when the token is cancelled.
//
// Combinators (plain functions returning tasks):
// - WithCancellation(task, token): this waiter alone is cancelled by token; the task goes on.
// - WhenAll(tasks): completes when all have; faulted (with the first failure in order) if any
//   faulted, else cancelled if any was cancelled, else succeeded (with the values in order).
// - WhenAny(tasks): the index of the first task to complete (the lowest index among those already
//   complete), whatever its outcome. An empty list throws InvalidArgumentError at the call.
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Async/FrameScheduler.h"
#include "platform/Async/FrameTask.h"
#include "platform/Async/FrameTaskSource.h"
#include "platform/Async/StopToken.h"

namespace Platform::Async {

enum class DelayTime { Scaled, Unscaled };

// Resumes when done() holds, checked at each drain of a phase.
class FramePollAwaiter {
public:
    FramePollAwaiter(FramePhase phase, StopToken token, std::function<bool()> done, bool checkNow);

    bool await_ready();
    void Suspend(Detail::ResumePtr resume);
    void await_resume();

private:
    FramePhase phase_;
    StopToken token_;
    std::function<bool()> done_;
    bool checkNow_;
    std::shared_ptr<std::exception_ptr> error_ = std::make_shared<std::exception_ptr>();
    StopRegistration registration_;
};

class UntilCanceledAwaiter {
public:
    explicit UntilCanceledAwaiter(StopToken token) : token_(std::move(token)) {}
    bool await_ready() const { return token_.IsCancellationRequested(); }
    void Suspend(Detail::ResumePtr resume);
    void await_resume() const { throw OperationCancelledError(token_); }

private:
    StopToken token_;
    StopRegistration registration_;
};

FramePollAwaiter Yield(FramePhase phase = FramePhase::Update, StopToken token = {});
FramePollAwaiter Delay(double seconds, DelayTime time = DelayTime::Scaled, StopToken token = {});
FramePollAwaiter WaitUntil(std::function<bool()> predicate, FramePhase phase = FramePhase::Update,
                           StopToken token = {});
UntilCanceledAwaiter UntilCanceled(StopToken token);

template <class T> FrameTask<T> WithCancellation(FrameTask<T> task, StopToken token) {
    if (task.IsCompleted() || !token.CanBeCanceled())
        return task;
    if (token.IsCancellationRequested())
        return FrameTask<T>::FromCanceled(token);
    FrameTaskSource<T> source;
    auto registration = std::make_shared<StopRegistration>(
        token.Register([source, token]() mutable { source.TrySetCanceled(token); }));
    task.OnCompleted([source, task, registration]() mutable {
        registration->Dispose();
        if (task.IsSucceeded()) {
            if constexpr (std::is_void_v<T>)
                source.TrySetResult();
            else
                source.TrySetResult(task.Result());
        } else {
            source.TrySetException(task.Exception());
        }
    });
    return source.Task();
}

namespace Detail {
// The combined outcome of finished tasks: the first failure in order, else the first cancellation.
template <class T> std::exception_ptr CombinedFailure(const std::vector<FrameTask<T>>& tasks) {
    std::exception_ptr cancelled;
    for (const auto& task : tasks) {
        if (task.IsFaulted())
            return task.Exception();
        if (task.IsCanceled() && !cancelled)
            cancelled = task.Exception();
    }
    return cancelled;
}
} // namespace Detail

template <class T>
auto WhenAll(std::vector<FrameTask<T>> tasks)
    -> FrameTask<std::conditional_t<std::is_void_v<T>, void, std::vector<T>>> {
    using Out = std::conditional_t<std::is_void_v<T>, void, std::vector<T>>;
    struct Join {
        std::vector<FrameTask<T>> tasks;
        std::size_t remaining = 0;
        FrameTaskSource<Out> source;
        void Finish() {
            if (auto failure = Detail::CombinedFailure(tasks)) {
                source.TrySetException(failure);
            } else if constexpr (std::is_void_v<T>) {
                source.TrySetResult();
            } else {
                std::vector<T> values;
                for (const auto& task : tasks)
                    values.push_back(task.Result());
                source.TrySetResult(std::move(values));
            }
        }
    };
    auto join = std::make_shared<Join>();
    join->tasks = std::move(tasks);
    join->remaining = join->tasks.size() + 1; // held open until every callback is registered
    auto result = join->source.Task();
    for (const auto& task : join->tasks)
        task.OnCompleted([join] {
            if (--join->remaining == 0)
                join->Finish();
        });
    if (--join->remaining == 0)
        join->Finish();
    return result;
}

template <class... Tasks> FrameTask<> WhenAll(FrameTask<> first, Tasks... rest) {
    return WhenAll(std::vector<FrameTask<>>{std::move(first), std::move(rest)...});
}

template <class T> FrameTask<std::size_t> WhenAny(std::vector<FrameTask<T>> tasks) {
    if (tasks.empty())
        throw InvalidArgumentError("WhenAny needs at least one task.", "tasks");
    for (std::size_t i = 0; i < tasks.size(); ++i)
        if (tasks[i].IsCompleted())
            return FrameTask<std::size_t>::FromResult(i);
    FrameTaskSource<std::size_t> source;
    for (std::size_t i = 0; i < tasks.size(); ++i)
        tasks[i].OnCompleted([source, i]() mutable { source.TrySetResult(i); });
    return source.Task();
}

template <class... Tasks> FrameTask<std::size_t> WhenAny(FrameTask<> first, Tasks... rest) {
    return WhenAny(std::vector<FrameTask<>>{std::move(first), std::move(rest)...});
}

} // namespace Platform::Async
