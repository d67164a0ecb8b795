/*
 * Passes each reported failure to one replaceable handler, which logs it by default; a recorder
 * installs itself as that handler for its lifetime and collects the failures instead.
 */
#include "platform/Async/UnobservedFailures.h"

#include "platform/Core/Log.h"

namespace Platform::Async {

namespace {
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void LogFailure(std::exception_ptr error) {
    Log::Error("Unobserved FrameTask failure: " + Describe(error));
}

UnobservedFailureHandler& Handler() {
    static UnobservedFailureHandler handler = LogFailure;
    return handler;
}
} // namespace

UnobservedFailureHandler SetUnobservedFailureHandler(UnobservedFailureHandler handler) {
    auto previous = std::move(Handler());
    // An empty handler selects logging again, so ReportUnobservedFailure can call the stored one
    // unchecked.
    Handler() = handler ? std::move(handler) : UnobservedFailureHandler(LogFailure);
    return previous;
}

void ReportUnobservedFailure(std::exception_ptr error) {
    // Describe rethrows the error, and rethrowing a null exception_ptr is undefined.
    if (!error)
        return;
    auto handler = Handler(); // the handler may replace itself
    handler(std::move(error));
}

UnobservedFailureRecorder::UnobservedFailureRecorder()
    : previous_(
          SetUnobservedFailureHandler([this](std::exception_ptr e) { failures_.push_back(std::move(e)); })) {}

UnobservedFailureRecorder::~UnobservedFailureRecorder() {
    // The installed handler captures this, so it must be replaced before failures_ is destroyed;
    // nested recorders must end in reverse order of creation.
    SetUnobservedFailureHandler(std::move(previous_));
}

std::vector<std::string> UnobservedFailureRecorder::Messages() const {
    std::vector<std::string> messages;
    for (const auto& failure : failures_)
        messages.push_back(Describe(failure));
    return messages;
}

} // namespace Platform::Async
