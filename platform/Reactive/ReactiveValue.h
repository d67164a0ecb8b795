#pragma once
// An observable value cell. SetValue notifies only when the value changes (by ==; a type without
// == notifies on every set); ForceNotify reports the current value regardless. A new subscriber
// is called at once with the current value, then with every change.
//
//     ReactiveValue<int> moves{0};
//     moves.Subscribe([&](const int& n) { label = std::to_string(n); }).AddTo(bag); // label = "0"
//     moves.SetValue(1); // label = "1"
//     moves.SetValue(1); // no call
//
// Hand it out read-only as const IReadOnlyReactiveValue<T>& (alias ReadOnlyReactiveValue<T>).
// Handlers receive a copy taken before the raise, so a handler that sets the value again does
// not change what the remaining handlers of this raise see; they see the new value in the raise
// that the new set makes.
#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

#include "platform/Reactive/Detail/HandlerList.h"
#include "platform/Reactive/IObservable.h"

namespace Platform::Reactive {

template <class T> class IReadOnlyReactiveValue : public IObservable<T> {
public:
    virtual const T& Value() const = 0;
};

template <class T> using ReadOnlyReactiveValue = IReadOnlyReactiveValue<T>;

template <class T> class ReactiveValue final : public IReadOnlyReactiveValue<T> {
public:
    using Handler = Reactive::Handler<T>;

    ReactiveValue() = default;
    explicit ReactiveValue(T initial) : value_(std::move(initial)) {}
    ReactiveValue(ReactiveValue&& other) noexcept
        : value_(std::move(other.value_)),
          handlers_(std::exchange(other.handlers_, Detail::HandlerList<T>::Make())) {}
    ReactiveValue& operator=(ReactiveValue&& other) noexcept {
        if (this != &other) {
            value_ = std::move(other.value_);
            handlers_ = std::exchange(other.handlers_, Detail::HandlerList<T>::Make());
        }
        return *this;
    }
    ReactiveValue(const ReactiveValue&) = delete;
    ReactiveValue& operator=(const ReactiveValue&) = delete;

    const T& Value() const override { return value_; }

    void SetValue(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (value_ == value)
                return;
        }
        value_ = std::move(value);
        Notify();
    }

    // Sets and notifies even when the value is unchanged.
    void SetValueAndForceNotify(T value) {
        value_ = std::move(value);
        Notify();
    }

    void ForceNotify() { Notify(); }

    Subscription Subscribe(Handler handler) const override {
        if (!handler)
            throw ArgumentNullError("handler");
        Handler first = handler;
        Subscription subscription = handlers_->Add(std::move(handler));
        T current = value_;
        first(current);
        return subscription;
    }

    std::size_t SubscriberCount() const { return handlers_->Count(); }

private:
    void Notify() {
        T snapshot = value_;
        handlers_->Raise(snapshot);
    }

    T value_{};
    std::shared_ptr<Detail::HandlerList<T>> handlers_ = Detail::HandlerList<T>::Make();
};

} // namespace Platform::Reactive
