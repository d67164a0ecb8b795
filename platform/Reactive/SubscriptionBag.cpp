#include "platform/Reactive/SubscriptionBag.h"

#include <utility>

namespace Platform::Reactive {

SubscriptionBag& SubscriptionBag::operator=(SubscriptionBag&& other) noexcept {
    if (this != &other) {
        Dispose();
        items_ = std::move(other.items_);
        disposed_ = std::exchange(other.disposed_, false);
        other.items_.clear();
    }
    return *this;
}

void SubscriptionBag::Add(Subscription subscription) {
    if (disposed_) {
        subscription.Dispose();
        return;
    }
    items_.push_back(std::move(subscription));
}

void SubscriptionBag::Clear() {
    // Ending a subscription may run code that adds to this bag: end a detached list.
    auto items = std::move(items_);
    items_.clear();
    for (auto& item : items)
        item.Dispose();
}

void SubscriptionBag::Dispose() {
    disposed_ = true;
    Clear();
}

} // namespace Platform::Reactive
