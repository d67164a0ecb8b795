#pragma once
// FrameTask<T>: the result of an asynchronous operation on the frame loop (a C++20 coroutine).
//
// Starting
// - A FrameTask coroutine starts eagerly: its body runs synchronously inside the call, up to its
//   first real suspension (awaiting something that has not finished yet).
// - An operation that must fail at the call is a plain function that checks its arguments and
//   throws, and only then calls the coroutine that does the work. A coroutine itself never throws
//   at the call: whatever its body throws ends the task.
//
// Outcome
// - A task ends succeeded (with its value), faulted (an exception) or cancelled. A body that throws
//   OperationCancelledError ends cancelled and keeps the error's StopToken.
// - co_await on a task returns the value or rethrows the failure (OperationCancelledError for a
//   cancelled task). Awaiting a finished task does not suspend.
// - The state is shared and reference-counted: copies of a FrameTask are the same task, and any
//   number of callers may await it; each gets the same outcome. T must be copyable.
// - Non-blocking queries: IsCompleted(), Status(), IsSucceeded/IsFaulted/IsCanceled(), Exception(),
//   Result() (the value; rethrows the failure; throws InvalidOperationError while pending).
// - Factories: CompletedTask(), FromResult(v), FromException(e), FromCanceled(token).
//
// Lifetime
// - The coroutine frame owns itself and outlives every FrameTask handle: fire-and-forget work goes
//   on. Use Forget(task) (UnobservedFailures.h) so that its failures reach the unobserved-failure
//   handler.
// - A suspended coroutine is owned by whatever will resume it (the frame queue, a source, a gate,
//   a token). If that owner goes away without resuming it (FrameScheduler::Reset, a FrameTaskSource
//   dropped unsettled), the frame is destroyed and its task stays pending for ever.
//
// Resumption
// - Continuations run inline when the awaited task completes, in the order they were registered,
//   each under its own flow context (FlowLocal.h). A single waiting coroutine is transferred to
//   directly, so long chains of awaits do not grow the stack.
// - A FrameTask coroutine may co_await FrameTasks and the awaiters of Awaiters.h. Anything else is
//   rejected at compile time.
//
// Coroutine parameters are values (tokens, shared_ptrs, Refs), never references: a reference may
// dangle by the time the body resumes. A scene object held across an await is a Ref.
// Everything here runs on the main thread.
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/Async/Detail/ResumeHandle.h"
#include "platform/Async/Detail/TaskState.h"
#include "platform/Async/FlowLocal.h"
#include "platform/Async/StopToken.h"

namespace Platform::Async {

template <class T = void> class FrameTask;

namespace Detail {

// What a FrameTask coroutine can co_await: ready-check, hand-over of the suspended coroutine, and
// the result. Suspend must not resume the coroutine before it returns, and must not throw.
template <class A>
concept FrameAwaiter = requires(A a, ResumePtr resume) {
    { a.await_ready() } -> std::convertible_to<bool>;
    a.Suspend(std::move(resume));
    a.await_resume();
};

template <class A> decltype(auto) GetAwaiter(A&& awaitable) {
    if constexpr (requires { std::forward<A>(awaitable).operator co_await(); })
        return std::forward<A>(awaitable).operator co_await();
    else
        return std::forward<A>(awaitable);
}

template <class State> struct TaskAwaiter {
    std::shared_ptr<State> state;
    bool await_ready() const { return state->IsCompleted(); }
    void Suspend(ResumePtr resume) { state->Await({std::move(resume), {}}); }
    decltype(auto) await_resume() const {
        if constexpr (std::is_void_v<decltype(state->Get())>)
            state->Get();
        else
            return state->Get(); // a copy: every awaiter gets its own
    }
};

class PromiseBase {
public:
    PromiseBase() : outer_(CurrentFlow()), context_(outer_) {}

    std::suspend_never initial_suspend() noexcept { return {}; }

    // Wraps each co_await so the flow context is saved at suspension and the caller's context comes
    // back at the first one.
    template <class Inner> struct FlowAwaiter {
        Inner inner;
        PromiseBase* promise;
        bool await_ready() { return inner.await_ready(); }
        void await_suspend(std::coroutine_handle<> handle) noexcept {
            promise->context_ = CurrentFlow();
            auto resume = std::make_shared<ResumeHandle>(handle, promise->context_);
            if (promise->firstRun_) {
                promise->firstRun_ = false;
                SetCurrentFlow(std::move(promise->outer_));
            }
            // The frame may already be gone when Suspend returns: touch nothing after it.
            inner.Suspend(std::move(resume));
        }
        decltype(auto) await_resume() { return inner.await_resume(); }
    };

    template <class A> auto await_transform(A&& awaitable) {
        using Inner = std::remove_cvref_t<decltype(GetAwaiter(std::forward<A>(awaitable)))>;
        static_assert(FrameAwaiter<Inner>,
                      "a FrameTask coroutine can await FrameTasks and Async awaiters only");
        return FlowAwaiter<Inner>{Inner(GetAwaiter(std::forward<A>(awaitable))), this};
    }

protected:
    // Completes the coroutine: restores the caller's flow if it never suspended, frees the frame,
    // then resumes the waiters.
    template <class State> struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept {
            PromiseBase& promise = handle.promise();
            std::shared_ptr<State> state = handle.promise().state;
            if (promise.firstRun_)
                SetCurrentFlow(std::move(promise.outer_));
            handle.destroy();
            auto waiters = state->TakeContinuations();
            if (waiters.size() == 1 && waiters.front().coroutine) {
                ResumePtr next = std::move(waiters.front().coroutine);
                if (auto nextHandle = next->Take()) {
                    SetCurrentFlow(next->Context());
                    return nextHandle;
                }
                return std::noop_coroutine();
            }
            for (auto& waiter : waiters)
                waiter.Run();
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };

private:
    FlowContext outer_;   // the caller's flow, restored at the first suspension
    FlowContext context_; // this coroutine's flow, saved at each suspension
    bool firstRun_ = true;
};

template <class T> class Promise : public PromiseBase {
public:
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    ~Promise() {
        if (!state->IsCompleted())
            state->Abandon();
    }
    FrameTask<T> get_return_object();
    auto final_suspend() noexcept { return FinalAwaiter<TaskState<T>>{}; }
    void unhandled_exception() { state->StoreException(std::current_exception()); }
    template <class U> void return_value(U&& value) { state->StoreResult(T(std::forward<U>(value))); }
};

template <> class Promise<void> : public PromiseBase {
public:
    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();

    ~Promise() {
        if (!state->IsCompleted())
            state->Abandon();
    }
    FrameTask<void> get_return_object();
    auto final_suspend() noexcept { return FinalAwaiter<TaskState<void>>{}; }
    void unhandled_exception() { state->StoreException(std::current_exception()); }
    void return_void() { state->StoreResult(); }
};

} // namespace Detail

template <class T> class FrameTask {
public:
    using promise_type = Detail::Promise<T>;
    using State = Detail::TaskState<T>;

    // An empty handle: Valid() is false and awaiting it throws InvalidOperationError.
    FrameTask() = default;
    explicit FrameTask(std::shared_ptr<State> state) : state_(std::move(state)) {}

    template <class U = T>
    requires(!std::is_void_v<T> && std::convertible_to<U, T>) static FrameTask FromResult(U value) {
        auto state = std::make_shared<State>();
        state->StoreResult(T(std::move(value)));
        return FrameTask(std::move(state));
    }
    static FrameTask CompletedTask() requires std::is_void_v<T> {
        auto state = std::make_shared<State>();
        state->StoreResult();
        return FrameTask(std::move(state));
    }
    static FrameTask FromException(std::exception_ptr error) {
        auto state = std::make_shared<State>();
        state->StoreException(std::move(error));
        return FrameTask(std::move(state));
    }
    template <class E>
    requires std::derived_from<E, std::exception>
    static FrameTask FromException(E error) {
        return FromException(std::make_exception_ptr(std::move(error)));
    }
    static FrameTask FromCanceled(StopToken token = {}) {
        auto state = std::make_shared<State>();
        state->StoreCanceled(token);
        return FrameTask(std::move(state));
    }

    bool Valid() const { return state_ != nullptr; }
    TaskStatus Status() const { return Checked().Status(); }
    bool IsCompleted() const { return Checked().IsCompleted(); }
    bool IsSucceeded() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    std::exception_ptr Exception() const { return Checked().Exception(); }
    decltype(auto) Result() const { return Checked().Get(); }

    // Runs callback when the task completes (inline, in registration order), or now if it has.
    void OnCompleted(std::function<void()> callback) const {
        Checked().Await({nullptr, std::move(callback)});
    }

    auto operator co_await() const { return Detail::TaskAwaiter<State>{CheckedPtr()}; }

    bool operator==(const FrameTask& other) const { return state_ == other.state_; }

private:
    State& Checked() const { return *CheckedPtr(); }
    const std::shared_ptr<State>& CheckedPtr() const {
        if (!state_)
            throw InvalidOperationError("The FrameTask is empty.");
        return state_;
    }
    std::shared_ptr<State> state_;
};

template <class T> FrameTask<T> Detail::Promise<T>::get_return_object() {
    return FrameTask<T>(state);
}
inline FrameTask<void> Detail::Promise<void>::get_return_object() {
    return FrameTask<void>(state);
}

} // namespace Platform::Async
