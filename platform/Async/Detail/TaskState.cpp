/*
 * Keeps a task's outcome and its waiting continuations. Storing an outcome succeeds once and runs
 * nobody; the waiters run when Dispatch is called or when the caller takes them and runs them
 * itself.
 */
#include "platform/Async/Detail/TaskState.h"

namespace Platform::Async::Detail {

void TaskStateBase::Await(Continuation continuation) {
    if (IsCompleted()) {
        continuation.Run();
        return;
    }
    continuations_.push_back(std::move(continuation));
}

bool TaskStateBase::StoreException(std::exception_ptr error) {
    if (!BeginStore())
        return false;
    // Rethrowing is how the type behind an exception_ptr is found, so the error must not be null.
    try {
        std::rethrow_exception(error);
    } catch (const OperationCancelledError& cancelled) {
        cancelToken_ = cancelled.Token();
        status_ = TaskStatus::Canceled;
    } catch (...) {
        status_ = TaskStatus::Faulted;
    }
    error_ = std::move(error);
    return true;
}

bool TaskStateBase::StoreCanceled(const StopToken& token) {
    return StoreException(std::make_exception_ptr(OperationCancelledError(token)));
}

std::vector<Continuation> TaskStateBase::TakeContinuations() {
    auto taken = std::move(continuations_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    continuations_.clear();
    return taken;
}

void TaskStateBase::Dispatch() {
    auto keepAlive = shared_from_this(); // a continuation may drop the last owner of this task
    // Taken out before running, so a continuation that re-enters this task cannot disturb the
    // loop.
    auto continuations = TakeContinuations();
    for (auto& continuation : continuations)
        continuation.Run();
}

void TaskStateBase::Abandon() {
    auto dropped = TakeContinuations();
    dropped.clear(); // destroying the waiters may re-enter this state: it is already empty
}

} // namespace Platform::Async::Detail
