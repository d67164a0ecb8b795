/*
 * Answers timer queries straight from the shared wallet, turning its next-energy moment on the
 * game clock into a time left or a UTC target, and hands on the wallet's own change stream.
 */
#pragma once
// The host's timers: "energy-regen" runs while energy is below its maximum.
#include <memory>

#include "platform/Engine/Time.h"
#include "tests/host/HostWallet.h"
#include "vantelle/Runtime/Integration/ITimerReadModel.h"

namespace VantelleHost {

class HostTimers final : public Integration::ITimerReadModel {
public:
    explicit HostTimers(std::shared_ptr<HostWallet> wallet) : wallet_(std::move(wallet)) {}

    bool TryGetTargetUtc(std::string_view key, Integration::UtcTime& targetUtc) const override {
        const auto remaining = GetRemaining(key);
        if (!remaining)
            return false;
        // Game time and UTC share no origin, so just the time left carries over: due at 20 with
        // the game at 13.5 gives now plus 6.5 s.
        targetUtc = std::chrono::system_clock::now() +
                    std::chrono::duration_cast<std::chrono::system_clock::duration>(*remaining);
        return true;
    }
    std::optional<Integration::TimeSpan> GetRemaining(std::string_view key) const override {
        const auto next = wallet_->NextEnergyAt();
        // An unknown key and full energy both give no value.
        if (key != HostWallet::EnergyRegenTimer || !next)
            return std::nullopt;
        return Integration::TimeSpan(*next - Platform::Engine::Time::timeAsDouble());
    }
    const Platform::Reactive::EventStream<Integration::TimerChanged>& Changed() const override {
        return wallet_->TimerChanged();
    }

private:
    std::shared_ptr<HostWallet> wallet_;
};

} // namespace VantelleHost
