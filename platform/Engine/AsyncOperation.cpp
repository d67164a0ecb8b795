#include "platform/Engine/AsyncOperation.h"

namespace Platform::Engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (!callback)
        return;
    if (done_)
        callback();
    else
        completed_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    progress_ = 1;
    done_ = true;
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& c : callbacks)
        c();
}

} // namespace Platform::Engine
