#pragma once
// The change values and time types of the host-integration contract.
#include <chrono>
#include <cstdint>
#include <string>

namespace Marrowfen::Vantelle::Integration {

// A moment in UTC, and a span of time.
using UtcTime = std::chrono::system_clock::time_point;
using TimeSpan = std::chrono::duration<double>;

struct ResourceChanged {
    ResourceChanged(std::string key, std::int32_t value) : Key(std::move(key)), Value(value) {}
    std::string Key;
    std::int32_t Value = 0; // the value the host reports with the change
};

struct TimerChanged {
    TimerChanged(std::string key, bool hasValue, UtcTime targetUtc)
        : Key(std::move(key)), HasValue(hasValue), TargetUtc(targetUtc) {}
    std::string Key;
    bool HasValue = false; // a timer runs for the key
    UtcTime TargetUtc;     // when it ends
};

struct ResourceEntitlementChanged {
    ResourceEntitlementChanged(std::string resourceKey, std::string effectType, bool isActive,
                               UtcTime expiresAtUtc)
        : ResourceKey(std::move(resourceKey)), EffectType(std::move(effectType)), IsActive(isActive),
          ExpiresAtUtc(expiresAtUtc) {}
    std::string ResourceKey;
    std::string EffectType;
    bool IsActive = false;
    UtcTime ExpiresAtUtc;
};

struct ResourceEntitlementEffectTypes {
    // The effect under which a resource is unlimited for a time.
    static constexpr const char* Unlimited = "unlimited";
};

} // namespace Marrowfen::Vantelle::Integration
