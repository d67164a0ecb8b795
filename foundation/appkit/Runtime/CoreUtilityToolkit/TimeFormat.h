#pragma once
// Waiting times as short texts of one or two units ("1h 1m"); the unit letters are the host's
// translations of "s", "m", "h" and "d".
#include <cstdint>
#include <string>

#include "foundation/appkit/Runtime/CoreUtilityToolkit/DateTime.h"

namespace App {

class TimeFormat {
public:
    static constexpr std::int64_t SecondsPerMinute = 60;
    static constexpr std::int64_t SecondsPerHour = 3600;
    static constexpr std::int64_t SecondsPerDay = 86400;

    static std::string Format(std::int64_t seconds);
    static std::string Format(TimeSpan span) { return Format(span.WholeSeconds()); }
    static std::string FormatUnit(std::int64_t value, const std::string& unitKey);
    // The second unit only when its value is above 0.
    static std::string FormatTwoUnits(std::int64_t value, const std::string& unitKey,
                                      std::int64_t secondValue, const std::string& secondUnitKey);
    static std::string GetTranslation(const std::string& key);
};

} // namespace App
