#pragma once
#include <string>

namespace Marrowfen::Vantelle::Rewards {

// A signal an accumulation interval hands to the host when its threshold is reached.
struct ThresholdSignalEntry {
    std::string Key;
    int Amount = 1;
    std::string Payload;

    ThresholdSignalEntry() = default;
    ThresholdSignalEntry(std::string key, int amount, std::string payload)
        : Key(std::move(key)), Amount(amount), Payload(std::move(payload)) {}
};

} // namespace Marrowfen::Vantelle::Rewards
