#include "platform/Async/StopToken.h"

#include <utility>

namespace Platform::Async {

namespace Detail {
struct StopState {
    bool cancelled = false;
    bool orphaned = false; // its source is gone, so it can never be cancelled
    std::uint64_t nextId = 1;
    // Ordered by id, so dispatch runs in registration order.
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;

    void Remove(std::uint64_t id) {
        for (auto& entry : callbacks)
            if (entry.first == id) {
                entry.first = 0; // dispatch may be walking the vector: mark, compact later
                entry.second = nullptr;
            }
    }
};
} // namespace Detail

bool StopToken::IsCancellationRequested() const {
    return state_ && state_->cancelled;
}

void StopToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested())
        throw OperationCancelledError(*this);
}

StopRegistration StopToken::Register(std::function<void()> callback) const {
    if (!state_ || !callback)
        return {};
    if (state_->cancelled) {
        callback();
        return {};
    }
    if (state_->orphaned)
        return {}; // it could never run
    std::uint64_t id = state_->nextId++;
    state_->callbacks.emplace_back(id, std::move(callback));
    return StopRegistration(state_, id);
}

StopRegistration::StopRegistration(StopRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

StopRegistration& StopRegistration::operator=(StopRegistration&& other) noexcept {
    if (this != &other) {
        Dispose();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void StopRegistration::Dispose() {
    if (id_ == 0)
        return;
    if (auto state = state_.lock())
        state->Remove(id_);
    id_ = 0;
    state_.reset();
}

StopSource::StopSource() : state_(std::make_shared<Detail::StopState>()) {}

StopSource::~StopSource() {
    Orphan();
}

void StopSource::Orphan() {
    Dispose();
    // Nothing can cancel the state any more: drop its callbacks, which may own suspended work that
    // also holds a token of this state.
    if (state_ && !state_->cancelled) {
        state_->orphaned = true;
        auto dropped = std::move(state_->callbacks);
        state_->callbacks.clear();
    }
}

StopSource& StopSource::operator=(StopSource&& other) noexcept {
    if (this != &other) {
        Orphan();
        state_ = std::move(other.state_);
        parentLinks_ = std::move(other.parentLinks_);
    }
    return *this;
}

StopSource StopSource::CreateLinked(const std::vector<StopToken>& parents) {
    StopSource source;
    for (const StopToken& parent : parents) {
        if (source.IsCancellationRequested())
            break;
        std::weak_ptr<Detail::StopState> weak = source.state_;
        source.parentLinks_.push_back(parent.Register([weak] {
            if (auto state = weak.lock())
                StopSource::CancelState(state);
        }));
    }
    return source;
}

bool StopSource::IsCancellationRequested() const {
    return state_ && state_->cancelled;
}

void StopSource::Cancel() {
    if (state_)
        CancelState(state_);
}

void StopSource::CancelState(const std::shared_ptr<Detail::StopState>& state) {
    if (state->cancelled)
        return;
    state->cancelled = true;
    // Callbacks may register (they run at once) or dispose registrations while we walk.
    auto keepAlive = state;
    for (std::size_t i = 0; i < state->callbacks.size(); ++i) {
        if (state->callbacks[i].first == 0)
            continue;
        auto callback = std::move(state->callbacks[i].second);
        state->callbacks[i].first = 0;
        if (callback)
            callback();
    }
    state->callbacks.clear();
}

void StopSource::Dispose() {
    parentLinks_.clear();
}

} // namespace Platform::Async
