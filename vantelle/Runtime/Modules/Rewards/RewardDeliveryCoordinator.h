#pragma once
// Per key, a first-in first-out list of delivery reservations. A landed projectile releases the
// oldest reservation of its key; counters count up once none is left.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DI/IDisposable.h"
#include "platform/Reactive/EventStream.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardDeliveryDeferral.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardProjectileArrivalEvents.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardProjectileArrivalSink.h"

namespace Marrowfen::Vantelle::Rewards {

class RewardDeliveryCoordinator final : public IRewardDeliveryDeferral,
                                        public IRewardProjectileArrivalSink,
                                        public IRewardProjectileArrivalEvents {
public:
    class Reservation;

    // What a blank key reserves: disposing it does nothing.
    class EmptyReservation final : public Platform::DI::IDisposable {
    public:
        static const std::shared_ptr<EmptyReservation>& Instance();
        void Dispose() override {}
    };

    RewardDeliveryCoordinator();

    const Platform::Reactive::IObservable<std::string>& Released() const override { return state_->released; }
    const Platform::Reactive::IObservable<std::string>& Arrived() const override { return state_->arrived; }

    std::shared_ptr<Platform::DI::IDisposable> DeferUntilFirstArrival(std::string_view resourceKey) override;
    bool IsDeferred(std::string_view resourceKey) const override;
    void NotifyProjectileArrived(std::string_view resourceKey) override;

private:
    // Reservations reach the lists weakly, so one outliving the coordinator disposes harmlessly.
    struct State {
        std::map<std::string, std::vector<std::shared_ptr<Reservation>>, std::less<>> reservationsByKey;
        Platform::Reactive::EventStream<std::string> released;
        Platform::Reactive::EventStream<std::string> arrived;
    };
    std::shared_ptr<State> state_;

    friend class Reservation;
};

class RewardDeliveryCoordinator::Reservation final : public Platform::DI::IDisposable {
public:
    Reservation(std::weak_ptr<State> owner, std::string key) : owner_(std::move(owner)), key_(std::move(key)) {}
    const std::string& ResourceKey() const { return key_; }
    void Dispose() override { Release(); }
    // Releases at most once; a reservation no longer in its list raises nothing.
    void Release();

private:
    std::weak_ptr<State> owner_;
    std::string key_;
};

} // namespace Marrowfen::Vantelle::Rewards
