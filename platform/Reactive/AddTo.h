#pragma once
// Ends a subscription with a scene component. Subscription::AddTo(owner) already accepts any
// component; this spelling is for call sites that read better with the owner named last.
#include "platform/Engine/Component.h"
#include "platform/Reactive/Subscription.h"

namespace Platform::Reactive {

inline void AddTo(Subscription subscription, const Engine::Component& owner) {
    std::move(subscription).AddTo(owner.DestroyToken());
}

} // namespace Platform::Reactive
