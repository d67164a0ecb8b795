/*
 * Offers one static entry point, Format, whose private helpers join the values, look up the unit
 * names and fall back to English suffixes. No instance is needed, as the only state is the static
 * record of warnings already logged.
 */
#pragma once
// A reward's duration as short text: whole seconds rounded up, at most two units, the second
// dropped when zero ("1d 3h", "2h", "1m 1s"). A missing translation service or unit is reported
// once per run.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "vantelle/Runtime/Integration/IntegrationTypes.h"

namespace Marrowfen::Vantelle::Localization {
class IVantelleLocalizationService;
}

namespace Marrowfen::Vantelle::Rewards {

class RewardDurationFormatter {
public:
    // These keys are passed to the localization service and also identify a unit in WarnedKeys.
    static constexpr const char* DayKey = "Vantelle/time/day_short";
    static constexpr const char* HourKey = "Vantelle/time/hour_short";
    static constexpr const char* MinuteKey = "Vantelle/time/minute_short";
    static constexpr const char* SecondKey = "Vantelle/time/second_short";
    static constexpr std::int64_t SecondsPerMinute = 60;
    static constexpr std::int64_t SecondsPerHour = 3600;
    static constexpr std::int64_t SecondsPerDay = 86400;

    // Passing null, the default, is allowed: the text then uses d, h, m and s, and a warning is
    // logged the first time.
    static std::string Format(Integration::TimeSpan duration,
                              const Localization::IVantelleLocalizationService* localization = nullptr);

private:
    static std::string FormatUnit(std::int64_t value, std::string_view unitKey, std::string_view fallbackSuffix,
                                  const Localization::IVantelleLocalizationService* localization);
    // Both values arrive already split: 3661 seconds comes in as 1 hour and 1 minute.
    static std::string FormatTwoUnits(std::int64_t firstValue, std::string_view firstKey,
                                      std::string_view firstFallback, std::int64_t secondValue,
                                      std::string_view secondKey, std::string_view secondFallback,
                                      const Localization::IVantelleLocalizationService* localization);
    static std::string GetUnit(std::string_view unitKey, std::string_view fallbackSuffix,
                               const Localization::IVantelleLocalizationService* localization);
    static void WarnMissingLocalizationService();
    static void WarnMissingUnit(std::string_view unitKey, std::string_view fallbackSuffix);

    // Separate from WarnedKeys because without a service no key is looked up at all.
    static bool warnedMissingLocalizationService;
    static std::set<std::string, std::less<>> WarnedKeys;
};

} // namespace Marrowfen::Vantelle::Rewards
