#pragma once
// Failures of asynchronous work that nobody awaits.
// - Forget(task) lets the task run on; if it faults, its exception goes to the unobserved-failure
//   handler. Cancellation is an expected end and never reaches the handler.
// - The default handler logs the failure as an error ("Unobserved FrameTask failure: <what>").
// - Tests install an UnobservedFailureRecorder and expect it empty at teardown.
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/Async/FrameTask.h"

namespace Platform::Async {

using UnobservedFailureHandler = std::function<void(std::exception_ptr)>;

// Installs handler (an empty one restores the default) and returns the previous handler.
UnobservedFailureHandler SetUnobservedFailureHandler(UnobservedFailureHandler handler);
// Passes a failure to the current handler.
void ReportUnobservedFailure(std::exception_ptr error);

template <class T> void Forget(const FrameTask<T>& task) {
    if (!task.Valid())
        return;
    task.OnCompleted([task] {
        if (task.IsFaulted())
            ReportUnobservedFailure(task.Exception());
    });
}

// Records every unobserved failure while it lives, in place of the handler it replaced.
class UnobservedFailureRecorder {
public:
    UnobservedFailureRecorder();
    ~UnobservedFailureRecorder();
    UnobservedFailureRecorder(const UnobservedFailureRecorder&) = delete;
    UnobservedFailureRecorder& operator=(const UnobservedFailureRecorder&) = delete;

    const std::vector<std::exception_ptr>& Failures() const { return failures_; }
    // The what() of each failure, in order.
    std::vector<std::string> Messages() const;
    bool Empty() const { return failures_.empty(); }
    void Clear() { failures_.clear(); }

private:
    std::vector<std::exception_ptr> failures_;
    UnobservedFailureHandler previous_;
};

} // namespace Platform::Async
