/*
 * Turns a duration into at most two neighbouring units, each a number followed directly by its
 * short name. Format rounds to whole seconds and picks the largest unit that fits, then the
 * helpers build the text from the translated unit names. When the service or a translation is
 * missing, GetUnit falls back to an English suffix and asks for a warning. The record of warnings
 * already given is static, so all callers share it.
 */
#include "vantelle/Runtime/Modules/Rewards/RewardDurationFormatter.h"

#include <cmath>
#include <limits>

#include "platform/Core/Log.h"
#include "vantelle/Runtime/Localization/IVantelleLocalizationService.h"

namespace Marrowfen::Vantelle::Rewards {

bool RewardDurationFormatter::warnedMissingLocalizationService = false;
std::set<std::string, std::less<>> RewardDurationFormatter::WarnedKeys;

std::string RewardDurationFormatter::Format(Integration::TimeSpan duration,
                                            const Localization::IVantelleLocalizationService* localization) {
    // Rounding comes before the choice of unit, so 59.2 seconds becomes 60 and shows as "1m", not
    // "60s".
    const double rounded = std::ceil(duration.count());
    // Beyond about 292 billion years the count no longer fits; such a duration is shown as that.
    const std::int64_t seconds =
        !(rounded > 0) ? 0 : (rounded >= 9.2e18 ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(rounded));
    // 97200 seconds gives 97200 / 86400 = 1 day and 10800 / 3600 = 3 hours, so "1d 3h". Anything
    // below the second unit is cut off: 90061 seconds gives "1d 1h".
    if (seconds >= SecondsPerDay)
        return FormatTwoUnits(seconds / SecondsPerDay, DayKey, "d", (seconds % SecondsPerDay) / SecondsPerHour,
                              HourKey, "h", localization);
    if (seconds >= SecondsPerHour)
        return FormatTwoUnits(seconds / SecondsPerHour, HourKey, "h", (seconds % SecondsPerHour) / SecondsPerMinute,
                              MinuteKey, "m", localization);
    if (seconds >= SecondsPerMinute)
        return FormatTwoUnits(seconds / SecondsPerMinute, MinuteKey, "m", seconds % SecondsPerMinute, SecondKey, "s",
                              localization);
    // Also reached with 0, which stands for negative and NaN durations too and gives "0s".
    return FormatUnit(seconds, SecondKey, "s", localization);
}

std::string RewardDurationFormatter::FormatUnit(std::int64_t value, std::string_view unitKey,
                                                std::string_view fallbackSuffix,
                                                const Localization::IVantelleLocalizationService* localization) {
    return std::to_string(value) + GetUnit(unitKey, fallbackSuffix, localization);
}

std::string RewardDurationFormatter::FormatTwoUnits(std::int64_t firstValue, std::string_view firstKey,
                                                    std::string_view firstFallback, std::int64_t secondValue,
                                                    std::string_view secondKey, std::string_view secondFallback,
                                                    const Localization::IVantelleLocalizationService* localization) {
    std::string first = FormatUnit(firstValue, firstKey, firstFallback, localization);
    // Returning before the second unit is looked up also avoids a warning for a name that is not
    // shown.
    if (secondValue <= 0)
        return first;
    return first + " " + FormatUnit(secondValue, secondKey, secondFallback, localization);
}

std::string RewardDurationFormatter::GetUnit(std::string_view unitKey, std::string_view fallbackSuffix,
                                             const Localization::IVantelleLocalizationService* localization) {
    if (!localization) {
        WarnMissingLocalizationService();
        return std::string(fallbackSuffix);
    }
    std::string translation;
    // An empty translation counts as missing, since the number would otherwise stand without a
    // unit.
    if (localization->TryGetTranslation(unitKey, translation) && !translation.empty())
        return translation;
    WarnMissingUnit(unitKey, fallbackSuffix);
    return std::string(fallbackSuffix);
}

void RewardDurationFormatter::WarnMissingLocalizationService() {
    if (warnedMissingLocalizationService)
        return;
    warnedMissingLocalizationService = true;
    Platform::Log::Warning(
        "[Vantelle] Reward duration localization service is not registered. Falling back to English time units.");
}

void RewardDurationFormatter::WarnMissingUnit(std::string_view unitKey, std::string_view fallbackSuffix) {
    // The insertion reports false for a key already in the set, so each unit key is logged once.
    if (!WarnedKeys.emplace(unitKey).second)
        return;
    Platform::Log::Warning("[Vantelle] Missing reward duration localization for '" + std::string(unitKey) +
                           "'. Falling back to '" + std::string(fallbackSuffix) + "'.");
}

} // namespace Marrowfen::Vantelle::Rewards
