#pragma once
// Subscriptions released together. Clear ends them and keeps the bag usable; Dispose ends them
// and ends at once anything added afterwards. The bag's destruction disposes it.
#include <cstddef>
#include <vector>

#include "platform/Reactive/Subscription.h"

namespace Platform::Reactive {

class SubscriptionBag {
public:
    SubscriptionBag() = default;
    SubscriptionBag(SubscriptionBag&&) noexcept = default;
    SubscriptionBag& operator=(SubscriptionBag&& other) noexcept;
    SubscriptionBag(const SubscriptionBag&) = delete;
    SubscriptionBag& operator=(const SubscriptionBag&) = delete;
    ~SubscriptionBag() { Dispose(); }

    void Add(Subscription subscription);
    void Clear();
    void Dispose();

    bool IsDisposed() const { return disposed_; }
    std::size_t Count() const { return items_.size(); }

private:
    std::vector<Subscription> items_;
    bool disposed_ = false;
};

} // namespace Platform::Reactive
