#pragma once
#include <chrono>
#include <string>

namespace Marrowfen::Vantelle::Rewards {

// One granted reward: a resource key with a signed amount, or a duration for a timed reward.
// An empty key stands for no key.
struct RewardEntry {
    std::string Key;
    int Amount = 0;
    int DurationSeconds = 0; // whole seconds; 0 for plain amounts

    RewardEntry() = default;
    RewardEntry(std::string key, int amount) : Key(std::move(key)), Amount(amount) {}
    // The duration is stored as whole seconds rounded up, never below 0.
    RewardEntry(std::string key, int amount, std::chrono::duration<double> duration);

    bool HasDuration() const { return DurationSeconds > 0; }

    bool operator==(const RewardEntry&) const = default;
};

} // namespace Marrowfen::Vantelle::Rewards
