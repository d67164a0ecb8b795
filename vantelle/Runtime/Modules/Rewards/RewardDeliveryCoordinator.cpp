/*
 * Keeps the reservations in one shared state, looked up by normalized key. A reservation ends
 * either when its holder disposes it or when an arrival picks it as the oldest, and both paths
 * meet in Release, which takes it off the list before raising the released event. Keys that do not
 * normalize are ignored throughout.
 */
#include "vantelle/Runtime/Modules/Rewards/RewardDeliveryCoordinator.h"

#include <algorithm>

#include "vantelle/Runtime/Modules/Rewards/RewardKeys.h"

namespace Marrowfen::Vantelle::Rewards {

const std::shared_ptr<RewardDeliveryCoordinator::EmptyReservation>&
RewardDeliveryCoordinator::EmptyReservation::Instance() {
    static const auto instance = std::make_shared<EmptyReservation>();
    return instance;
}

RewardDeliveryCoordinator::RewardDeliveryCoordinator() : state_(std::make_shared<State>()) {}

std::shared_ptr<Platform::DI::IDisposable> RewardDeliveryCoordinator::DeferUntilFirstArrival(std::string_view resourceKey) {
    auto key = NormalizeKey(resourceKey);
    if (!key)
        return EmptyReservation::Instance();
    auto reservation = std::make_shared<Reservation>(state_, *key);
    state_->reservationsByKey[*key].push_back(reservation);
    return reservation;
}

bool RewardDeliveryCoordinator::IsDeferred(std::string_view resourceKey) const {
    auto key = NormalizeKey(resourceKey);
    if (!key)
        return false;
    auto it = state_->reservationsByKey.find(*key);
    return it != state_->reservationsByKey.end() && !it->second.empty();
}

void RewardDeliveryCoordinator::NotifyProjectileArrived(std::string_view resourceKey) {
    auto key = NormalizeKey(resourceKey);
    if (!key)
        return;
    // Holding the state here keeps it alive even if an arrived handler drops the coordinator. The
    // lookup follows the event because a handler may itself add or dispose reservations.
    auto state = state_;
    state->arrived.Raise(*key);
    auto it = state->reservationsByKey.find(*key);
    if (it == state->reservationsByKey.end() || it->second.empty())
        return;
    auto oldest = it->second.front();
    oldest->Release();
}

void RewardDeliveryCoordinator::Reservation::Release() {
    auto owner = owner_.lock();
    if (!owner)
        return;
    // Cleared before the event, so a second Release, even from a handler, stops at the lock above.
    owner_.reset();
    auto it = owner->reservationsByKey.find(key_);
    if (it == owner->reservationsByKey.end())
        return;
    auto& list = it->second;
    auto found = std::find_if(list.begin(), list.end(), [this](const auto& r) { return r.get() == this; });
    if (found == list.end())
        return;
    // Keep this reservation alive until the event is raised: the list may hold its last owner.
    auto self = *found;
    list.erase(found);
    // An emptied key leaves the map before the event, so a released handler that asks IsDeferred
    // already gets false.
    if (list.empty())
        owner->reservationsByKey.erase(it);
    owner->released.Raise(key_);
}

} // namespace Marrowfen::Vantelle::Rewards
