#pragma once
// What can be subscribed to. A handler of a stream of T takes const T&; a stream without a
// payload (T = void) takes nothing.
#include <functional>

#include "platform/Reactive/Subscription.h"

namespace Platform::Reactive {

namespace Detail {
template <class T> struct HandlerOf { using Type = std::function<void(const T&)>; };
template <> struct HandlerOf<void> { using Type = std::function<void()>; };
} // namespace Detail

template <class T> using Handler = typename Detail::HandlerOf<T>::Type;

template <class T = void> class IObservable {
public:
    using Handler = Reactive::Handler<T>;
    virtual ~IObservable() = default;
    // Subscribing observes the object without changing it, so it is const.
    virtual Subscription Subscribe(Handler handler) const = 0;
};

} // namespace Platform::Reactive
