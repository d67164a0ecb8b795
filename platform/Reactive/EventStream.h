#pragma once
// A stream of events: Raise (or OnNext) calls every current subscriber, in subscription order.
// EventStream<> (EventStream<void>, alias Signal) carries no payload.
//
//     EventStream<int> scored;
//     SubscriptionBag bag;
//     scored.Subscribe([](const int& points) { ... }).AddTo(bag);
//     scored.Raise(10);
//
// Expose a stream read-only as const EventStream<T>& (or IObservable<T>&): it can be
// subscribed to, not raised. Moving a stream moves its subscribers; the moved-from stream is
// empty and usable.
#include <cstddef>
#include <memory>

#include "platform/Reactive/Detail/HandlerList.h"
#include "platform/Reactive/IObservable.h"

namespace Platform::Reactive {

template <class T = void> class EventStream final : public IObservable<T> {
public:
    using Handler = Reactive::Handler<T>;

    EventStream() = default;
    EventStream(EventStream&& other) noexcept
        : handlers_(std::exchange(other.handlers_, Detail::HandlerList<T>::Make())) {}
    EventStream& operator=(EventStream&& other) noexcept {
        if (this != &other)
            handlers_ = std::exchange(other.handlers_, Detail::HandlerList<T>::Make());
        return *this;
    }
    EventStream(const EventStream&) = delete;
    EventStream& operator=(const EventStream&) = delete;

    Subscription Subscribe(Handler handler) const override { return handlers_->Add(std::move(handler)); }

    void Raise(const T& value) { handlers_->Raise(value); }
    void OnNext(const T& value) { Raise(value); }

    std::size_t SubscriberCount() const { return handlers_->Count(); }
    bool HasSubscribers() const { return SubscriberCount() != 0; }

private:
    std::shared_ptr<Detail::HandlerList<T>> handlers_ = Detail::HandlerList<T>::Make();
};

template <> class EventStream<void> final : public IObservable<void> {
public:
    using Handler = Reactive::Handler<void>;

    EventStream() = default;
    EventStream(EventStream&& other) noexcept
        : handlers_(std::exchange(other.handlers_, Detail::HandlerList<void>::Make())) {}
    EventStream& operator=(EventStream&& other) noexcept {
        if (this != &other)
            handlers_ = std::exchange(other.handlers_, Detail::HandlerList<void>::Make());
        return *this;
    }
    EventStream(const EventStream&) = delete;
    EventStream& operator=(const EventStream&) = delete;

    Subscription Subscribe(Handler handler) const override { return handlers_->Add(std::move(handler)); }

    void Raise() { handlers_->Raise(); }
    void OnNext() { Raise(); }

    std::size_t SubscriberCount() const { return handlers_->Count(); }
    bool HasSubscribers() const { return SubscriberCount() != 0; }

private:
    std::shared_ptr<Detail::HandlerList<void>> handlers_ = Detail::HandlerList<void>::Make();
};

using Signal = EventStream<void>;

} // namespace Platform::Reactive
