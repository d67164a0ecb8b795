#pragma once
// The host's resources: coins, gems and energy. Energy holds at most 5 and comes back one every
// 20 s of game time while below that, on the "energy-regen" timer. Game time is the engine's,
// so a scripted run sees the same countdown every time. Changes are published after the value
// is stored, as the framework's counters re-read it.
#include <map>
#include <optional>
#include <string>

#include "vantelle/Runtime/Integration/IResourceCapacityReadModel.h"
#include "vantelle/Runtime/Integration/IResourceCommands.h"
#include "vantelle/Runtime/Integration/IResourceReadModel.h"

namespace VantelleHost {

namespace Integration = Marrowfen::Vantelle::Integration;

class HostWallet final : public Integration::IResourceReadModel,
                         public Integration::IResourceCommands,
                         public Integration::IResourceCapacityReadModel {
public:
    static constexpr const char* Coins = "coins";
    static constexpr const char* Gems = "gems";
    static constexpr const char* Energy = "energy";
    static constexpr const char* EnergyRegenTimer = "energy-regen";
    static constexpr int MaxEnergy = 5;
    static constexpr double EnergyRegenSeconds = 20;

    HostWallet();

    std::int32_t Get(std::string_view key) const override;
    const Platform::Reactive::EventStream<Integration::ResourceChanged>& Changed() const override {
        return changed_;
    }
    void Add(const std::string& key, std::int32_t delta) override;
    // Refuses (false) an amount that is not positive or more than the resource holds.
    Platform::Async::FrameTask<bool> TrySpendAsync(std::string key, std::int32_t amount,
                                                   Platform::Async::StopToken cancellationToken) override;
    bool TryGetMaxValue(std::string_view resourceKey, std::int32_t& maxValue) const override;

    // Game time at which the next energy comes back, while energy is below its maximum.
    std::optional<double> NextEnergyAt() const { return nextEnergyAt_; }
    const Platform::Reactive::EventStream<Integration::TimerChanged>& TimerChanged() const {
        return timerChanged_;
    }
    // Gives back the energy that has come due by game time `now`.
    void Tick(double now);

private:
    void Set(const std::string& key, std::int32_t value);
    void StartOrStopRegen(double now);
    void RaiseTimer(double now);

    std::map<std::string, std::int32_t, std::less<>> values_;
    std::optional<double> nextEnergyAt_;
    Platform::Reactive::EventStream<Integration::ResourceChanged> changed_;
    Platform::Reactive::EventStream<Integration::TimerChanged> timerChanged_;
};

} // namespace VantelleHost
