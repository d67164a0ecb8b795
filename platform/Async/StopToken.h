#pragma once
// Cancellation: a StopSource owns the cancellation of the StopTokens it hands out.
//
// - The none token (default-constructed) can never be cancelled.
// - Cancel() is idempotent and runs the registered callbacks synchronously, in registration order.
// - Register() on a token that is already cancelled runs the callback at once.
// - A registration is RAII; disposing one while callbacks are being dispatched is safe.
// - A linked source is cancelled when any of its parents is, and starts cancelled if one already is.
// - Tokens stay valid after their source is gone, and compare equal when they share a source.
//   Once the source is destroyed uncancelled, its callbacks are dropped: they could never run.
// Everything here runs on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Core/Errors.h"

namespace Platform::Async {

namespace Detail {
struct StopState;
}

class StopRegistration;

class StopToken {
public:
    StopToken() = default; // the none token

    static StopToken None() { return {}; }

    bool CanBeCanceled() const { return state_ != nullptr; }
    bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const;

    // Runs callback when the token is cancelled, or now if it already is. The returned
    // registration unregisters on destruction. A none token never calls back.
    [[nodiscard]] StopRegistration Register(std::function<void()> callback) const;

    bool operator==(const StopToken& other) const { return state_ == other.state_; }

private:
    friend class StopSource;
    explicit StopToken(std::shared_ptr<Detail::StopState> state) : state_(std::move(state)) {}
    std::shared_ptr<Detail::StopState> state_;
};

class StopRegistration {
public:
    StopRegistration() = default;
    StopRegistration(StopRegistration&& other) noexcept;
    StopRegistration& operator=(StopRegistration&& other) noexcept;
    StopRegistration(const StopRegistration&) = delete;
    StopRegistration& operator=(const StopRegistration&) = delete;
    ~StopRegistration() { Dispose(); }

    void Dispose();
    bool Active() const { return !state_.expired() && id_ != 0; }

private:
    friend class StopToken;
    StopRegistration(std::weak_ptr<Detail::StopState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}
    std::weak_ptr<Detail::StopState> state_;
    std::uint64_t id_ = 0;
};

class StopSource {
public:
    StopSource();
    ~StopSource();
    StopSource(StopSource&&) noexcept = default;
    StopSource& operator=(StopSource&&) noexcept;
    StopSource(const StopSource&) = delete;
    StopSource& operator=(const StopSource&) = delete;

    // A source cancelled when any of the given tokens is.
    static StopSource CreateLinked(const std::vector<StopToken>& parents);

    StopToken Token() const { return StopToken(state_); }
    bool IsCancellationRequested() const;
    void Cancel();
    // Unregisters from linked parents. The source's tokens stay valid and keep their state.
    void Dispose();

private:
    static void CancelState(const std::shared_ptr<Detail::StopState>& state);
    void Orphan();
    std::shared_ptr<Detail::StopState> state_;
    std::vector<StopRegistration> parentLinks_;
};

// An asynchronous operation ended by cancellation. Carries the token that cancelled it.
class OperationCancelledError : public Error {
public:
    explicit OperationCancelledError(StopToken token = {})
        : Error("The operation was canceled."), token_(std::move(token)) {}
    const StopToken& Token() const { return token_; }

private:
    StopToken token_;
};

} // namespace Platform::Async
