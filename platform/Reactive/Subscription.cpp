#include "platform/Reactive/Subscription.h"

#include <utility>

#include "platform/Reactive/SubscriptionBag.h"

namespace Platform::Reactive {

Subscription Subscription::Create(std::function<void()> dispose) {
    Subscription s;
    s.dispose_ = std::move(dispose);
    return s;
}

Subscription::Subscription(Subscription&& other) noexcept
    : target_(std::move(other.target_)), id_(std::exchange(other.id_, 0)),
      dispose_(std::move(other.dispose_)) {
    other.dispose_ = nullptr;
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Dispose();
        target_ = std::move(other.target_);
        id_ = std::exchange(other.id_, 0);
        dispose_ = std::move(other.dispose_);
        other.dispose_ = nullptr;
    }
    return *this;
}

void Subscription::Dispose() {
    // Clear the state first: the dispose action may end up disposing this subscription again.
    if (id_ != 0) {
        std::uint64_t id = std::exchange(id_, 0);
        auto target = std::exchange(target_, {}).lock();
        if (target)
            target->Unsubscribe(id);
    }
    if (dispose_) {
        auto dispose = std::exchange(dispose_, nullptr);
        dispose();
    }
}

void Subscription::AddTo(SubscriptionBag& bag) && {
    bag.Add(std::move(*this));
}

void Subscription::AddTo(const Async::StopToken& token) && {
    if (token.IsCancellationRequested()) {
        Dispose();
        return;
    }
    if (!token.CanBeCanceled())
        return; // a none token never ends it: it lives as long as the observable
    // The token's callback owns the subscription and its own registration; the registration
    // refers back to the token weakly, so nothing keeps itself alive.
    struct Holder {
        Subscription subscription;
        Async::StopRegistration registration;
    };
    auto holder = std::make_shared<Holder>();
    holder->subscription = std::move(*this);
    holder->registration = token.Register([holder] { holder->subscription.Dispose(); });
}

} // namespace Platform::Reactive
