/*
 * Keeps the resource amounts and the energy countdown, with game time driving the regeneration.
 * Each change goes through Set, which stores and then publishes; Add and TrySpendAsync afterwards
 * bring the countdown in line with the new energy, while Tick grants what has come due and sets
 * the next moment itself.
 */
#include "tests/host/HostWallet.h"

#include <chrono>

#include "platform/Engine/Time.h"
#include "tests/host/HostUi.h"

namespace VantelleHost {

HostWallet::HostWallet() {
    values_[Coins] = 250;
    values_[Gems] = 12;
    values_[Energy] = 3;
    values_["hammer"] = 3;
    values_["bomb"] = 1;
    values_["shuffle"] = 2;
    // Energy starts at 3 of 5, so the countdown must already be running; the first point is due at
    // game time 20.
    nextEnergyAt_ = EnergyRegenSeconds;
}

std::int32_t HostWallet::Get(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

void HostWallet::Set(const std::string& key, std::int32_t value) {
    values_[key] = value;
    changed_.Raise({key, value});
}

void HostWallet::Add(const std::string& key, std::int32_t delta) {
    // Just energy has a ceiling: adding 4 to 3 stores 5, and the log line shows the requested 4
    // beside the stored 5.
    std::int32_t value = Get(key) + delta;
    if (key == Energy && value > MaxEnergy)
        value = MaxEnergy;
    Note("add " + key + " " + std::to_string(delta) + " = " + std::to_string(value));
    Set(key, value);
    if (key == Energy)
        StartOrStopRegen(Platform::Engine::Time::timeAsDouble());
}

// There is no co_await between the check and the deduction, so no other spend can slip in between
// them.
Platform::Async::FrameTask<bool> HostWallet::TrySpendAsync(std::string key, std::int32_t amount,
                                                           Platform::Async::StopToken) {
    if (amount <= 0 || Get(key) < amount) {
        Note("spend " + key + " " + std::to_string(amount) + " refused");
        co_return false;
    }
    Note("spend " + key + " " + std::to_string(amount));
    Set(key, Get(key) - amount);
    if (key == Energy)
        StartOrStopRegen(Platform::Engine::Time::timeAsDouble());
    co_return true;
}

bool HostWallet::TryGetMaxValue(std::string_view resourceKey, std::int32_t& maxValue) const {
    if (resourceKey != Energy)
        return false;
    maxValue = MaxEnergy;
    return true;
}

void HostWallet::StartOrStopRegen(double now) {
    const bool full = Get(Energy) >= MaxEnergy;
    // The countdown already matches the energy. Without this return, spending again while below
    // the maximum would restart the wait: due at 120, a second spend at 110 must leave it at 120.
    if (full == !nextEnergyAt_.has_value())
        return;
    nextEnergyAt_ = full ? std::nullopt : std::optional<double>(now + EnergyRegenSeconds);
    RaiseTimer(now);
}

void HostWallet::RaiseTimer(double now) {
    // A stopped countdown counts as zero left, so its event carries the present time as target.
    const auto left = std::chrono::duration<double>(nextEnergyAt_.value_or(now) - now);
    const auto target =
        std::chrono::system_clock::now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(left);
    timerChanged_.Raise({EnergyRegenTimer, nextEnergyAt_.has_value(), target});
}

void HostWallet::Tick(double now) {
    while (nextEnergyAt_ && now >= *nextEnergyAt_) {
        const double due = *nextEnergyAt_;
        Set(Energy, Get(Energy) + 1);
        // Counting from the due moment rather than from now loses no time on a late tick: with
        // energy 3 and 20 due, Tick(45) grants the points of 20 and 40, reaches 5 and stops.
        nextEnergyAt_ = Get(Energy) < MaxEnergy ? std::optional<double>(due + EnergyRegenSeconds) : std::nullopt;
        RaiseTimer(now);
    }
}

} // namespace VantelleHost
