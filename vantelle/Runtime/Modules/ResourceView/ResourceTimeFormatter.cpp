/*
 * Turns a remaining time into a short label. FormatRemaining picks the unit by size and hands
 * whole numbers to FormatUnit, which pads them and adds the translated or fallback suffix. Both
 * are stateless, and a null localization service simply means the fallback letters.
 */
#include "vantelle/Runtime/Modules/ResourceView/ResourceTimeFormatter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "vantelle/Runtime/Localization/IVantelleLocalizationService.h"
#include "vantelle/Runtime/Modules/Rewards/RewardKeys.h"

namespace Marrowfen::Vantelle::ResourceView {

namespace {
// Truncates toward zero, clamped into int.
int WholeUnits(double value) {
    return static_cast<int>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}
} // namespace

std::string ResourceTimeFormatter::FormatRemaining(Integration::TimeSpan remaining,
                                                   const Localization::IVantelleLocalizationService* localization) {
    const double seconds = remaining.count();
    // The negated test also catches NaN, which WholeUnits could not convert; such input, like zero
    // or negative times, reads "0s".
    if (!(seconds > 0))
        return FormatUnit(0, SecondKey, "s", localization, 1);
    const double hours = seconds / 3600.0;
    if (hours >= 24.0)
        return FormatUnit(WholeUnits(seconds / 86400.0), DayKey, "d", localization, 1);
    if (hours >= 1.0) {
        // 7500 s is 2 h with 300 s left over, giving "2h 05m".
        const int minutes = WholeUnits(std::fmod(seconds, 3600.0) / 60.0);
        return FormatUnit(WholeUnits(hours), HourKey, "h", localization, 1) + " " +
               FormatUnit(minutes, MinuteKey, "m", localization, 2);
    }
    const double minutes = seconds / 60.0;
    // Minutes round up, so 150 s reads "3m".
    if (minutes >= 1.0)
        return FormatUnit(std::max(1, static_cast<int>(std::ceil(minutes))), MinuteKey, "m", localization, 1);
    // Under a minute the fraction is dropped, but at least 1 is shown: 0.4 s reads "1s".
    return FormatUnit(std::max(1, WholeUnits(seconds)), SecondKey, "s", localization, 1);
}

std::string ResourceTimeFormatter::FormatUnit(int value, std::string_view localizationKey,
                                              std::string_view fallbackSuffix,
                                              const Localization::IVantelleLocalizationService* localization,
                                              int minimumDigits) {
    // Widened before negation, since the lowest int has no positive counterpart. The sign is added
    // after padding, so -5 with two digits becomes "-05".
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    if (static_cast<int>(digits.size()) < minimumDigits)
        digits.insert(0, static_cast<std::size_t>(minimumDigits) - digits.size(), '0');
    if (value < 0)
        digits.insert(0, 1, '-');
    // A blank translation is treated like a missing one.
    std::string suffix(fallbackSuffix);
    std::string translation;
    if (localization && localization->TryGetTranslation(localizationKey, translation) &&
        !Rewards::IsBlankKey(translation))
        suffix = translation;
    return digits + suffix;
}

} // namespace Marrowfen::Vantelle::ResourceView
