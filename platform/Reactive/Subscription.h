#pragma once
// A live subscription to an observable. Destroying or disposing it ends the subscription; it is
// movable, never copyable, and safe to dispose after the observable it came from is gone.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Async/StopToken.h"

namespace Platform::Reactive {

class SubscriptionBag;

namespace Detail {
// What a subscription ends: a handler list of an observable, reached weakly.
class Unsubscriber {
public:
    virtual ~Unsubscriber() = default;
    virtual void Unsubscribe(std::uint64_t id) = 0;
};
} // namespace Detail

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<Detail::Unsubscriber> target, std::uint64_t id)
        : target_(std::move(target)), id_(id) {}
    // A subscription that runs dispose once when it ends.
    static Subscription Create(std::function<void()> dispose);

    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    void Dispose();
    // False once disposed (or moved from). The observable may have gone without telling us.
    bool Active() const { return id_ != 0 || static_cast<bool>(dispose_); }

    // Hands the subscription to the bag, which ends it with its own Clear or Dispose.
    void AddTo(SubscriptionBag& bag) &&;
    // Ends the subscription when the token is cancelled (at once if it already is).
    void AddTo(const Async::StopToken& token) &&;
    // Ends the subscription when the owner is destroyed: any scene component, through its
    // destroy token.
    template <class Owner>
    requires requires(Owner& owner) {
        { owner.DestroyToken() } -> std::convertible_to<Async::StopToken>;
    }
    void AddTo(Owner& owner) && { std::move(*this).AddTo(Async::StopToken(owner.DestroyToken())); }

private:
    std::weak_ptr<Detail::Unsubscriber> target_;
    std::uint64_t id_ = 0;
    std::function<void()> dispose_;
};

} // namespace Platform::Reactive
