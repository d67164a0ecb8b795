#pragma once
// The one way a suspended FrameTask coroutine is resumed. A ResumeHandle owns the suspended frame
// together with the flow context to restore: Resume() runs the coroutine once under that context,
// and a handle dropped without resuming destroys the frame, so work that can never resume (a
// cleared frame queue, an abandoned source) frees its coroutine instead of leaking it.
#include <coroutine>
#include <memory>

#include "platform/Async/FlowLocal.h"

namespace Platform::Async::Detail {

class ResumeHandle {
public:
    ResumeHandle(std::coroutine_handle<> handle, FlowContext context)
        : handle_(handle), context_(std::move(context)) {}
    ~ResumeHandle() {
        if (auto handle = std::exchange(handle_, {}))
            handle.destroy();
    }
    ResumeHandle(const ResumeHandle&) = delete;
    ResumeHandle& operator=(const ResumeHandle&) = delete;

    bool Pending() const { return static_cast<bool>(handle_); }

    // Resumes once under the captured context; later calls do nothing.
    void Resume() {
        auto handle = std::exchange(handle_, {});
        if (!handle)
            return;
        FlowScope scope(context_);
        handle.resume();
    }

    // Hands the coroutine to a caller that transfers to it directly (symmetric transfer) after
    // switching to Context().
    std::coroutine_handle<> Take() { return std::exchange(handle_, {}); }
    const FlowContext& Context() const { return context_; }

private:
    std::coroutine_handle<> handle_;
    FlowContext context_;
};

using ResumePtr = std::shared_ptr<ResumeHandle>;

} // namespace Platform::Async::Detail
