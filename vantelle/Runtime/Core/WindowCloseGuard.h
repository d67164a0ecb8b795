#pragma once
#include <functional>
#include <memory>

#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"

namespace Marrowfen::Vantelle::Core {

// A window's asynchronous close veto: resolves false to keep the window open. Copies share one
// identity, so the code that installed a guard can remove exactly that guard later.
class WindowCloseGuard {
public:
    using Function = std::function<Platform::Async::FrameTask<bool>(Platform::Async::StopToken)>;

    WindowCloseGuard() = default;
    WindowCloseGuard(std::nullptr_t) {} // NOLINT: "no guard"
    explicit WindowCloseGuard(Function function)
        : function_(function ? std::make_shared<const Function>(std::move(function)) : nullptr) {}

    explicit operator bool() const { return function_ != nullptr; }
    Platform::Async::FrameTask<bool> operator()(Platform::Async::StopToken token) const {
        return (*function_)(std::move(token));
    }

    bool operator==(const WindowCloseGuard& other) const { return function_ == other.function_; }

private:
    std::shared_ptr<const Function> function_;
};

} // namespace Marrowfen::Vantelle::Core
