#pragma once
// An observable made of a subscribe function, and FromEvent, the bridge from a callback-style
// event to a stream.
//
// FromEvent takes either an attach function that registers a handler and returns what detaches
// it (a Subscription, or any callable), or an add / remove pair where add returns a handle that
// remove takes. Each subscription attaches its own handler and detaches it when it ends.
//
//     // the ad stand-in offers: int AddRewardListener(std::function<void(const Reward&)>);
//     //                         void RemoveRewardListener(int);
//     auto rewards = FromEvent<Reward>(
//         [&](auto handler) { return ads.AddRewardListener(handler); },
//         [&](int id) { ads.RemoveRewardListener(id); });
//     rewards.Subscribe([](const Reward& r) { ... }).AddTo(bag);
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/Core/Errors.h"
#include "platform/Reactive/IObservable.h"

namespace Platform::Reactive {

template <class T = void> class Observable final : public IObservable<T> {
public:
    using Handler = Reactive::Handler<T>;
    using SubscribeFunction = std::function<Subscription(Handler)>;

    explicit Observable(SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {
        if (!subscribe_)
            throw ArgumentNullError("subscribe");
    }

    Subscription Subscribe(Handler handler) const override {
        if (!handler)
            throw ArgumentNullError("handler");
        return subscribe_(std::move(handler));
    }

private:
    SubscribeFunction subscribe_;
};

template <class T = void, class Attach> Observable<T> FromEvent(Attach attach) {
    return Observable<T>([attach = std::move(attach)](Handler<T> handler) -> Subscription {
        auto detach = attach(std::move(handler));
        if constexpr (std::is_same_v<decltype(detach), Subscription>)
            return detach;
        else
            return Subscription::Create(std::function<void()>(std::move(detach)));
    });
}

template <class T = void, class Add, class Remove> Observable<T> FromEvent(Add add, Remove remove) {
    return Observable<T>(
        [add = std::move(add), remove = std::move(remove)](Handler<T> handler) -> Subscription {
            auto handle = add(std::move(handler));
            return Subscription::Create([remove, handle]() mutable { remove(handle); });
        });
}

} // namespace Platform::Reactive
