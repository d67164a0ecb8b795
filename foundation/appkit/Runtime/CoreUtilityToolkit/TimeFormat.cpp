/*
 * Turns a number of seconds into a short text by choosing the largest unit that fits and joining
 * each number to its unit's text, which is looked up from the current host on every call.
 */
#include "foundation/appkit/Runtime/CoreUtilityToolkit/TimeFormat.h"

#include "foundation/appkit/Runtime/CoreUtilityToolkit/AppCoreHostIntegration.h"

namespace App {

std::string TimeFormat::Format(std::int64_t seconds) {
    if (seconds <= 0)
        return FormatUnit(0, "s");
    // Exactly one day still reads as 24 hours.
    if (seconds > SecondsPerDay)
        return FormatUnit((seconds + SecondsPerDay - 1) / SecondsPerDay, "d");
    // Exactly 86400 s lands here as 24 hours and 0 minutes. Days round up, so 86401 s gives (86401
    // + 86399) / 86400 = 2, while hours and minutes drop the rest: 3661 s gives 1 hour and 1
    // minute.
    if (seconds >= SecondsPerHour)
        return FormatTwoUnits(seconds / SecondsPerHour, "h", seconds % SecondsPerHour / SecondsPerMinute,
                              "m");
    if (seconds >= SecondsPerMinute)
        return FormatTwoUnits(seconds / SecondsPerMinute, "m", seconds % SecondsPerMinute, "s");
    return FormatUnit(seconds, "s");
}

std::string TimeFormat::FormatUnit(std::int64_t value, const std::string& unitKey) {
    return std::to_string(value) + GetTranslation(unitKey);
}

std::string TimeFormat::FormatTwoUnits(std::int64_t value, const std::string& unitKey,
                                       std::int64_t secondValue, const std::string& secondUnitKey) {
    std::string text = FormatUnit(value, unitKey);
    if (secondValue > 0)
        text += " " + FormatUnit(secondValue, secondUnitKey);
    return text;
}

std::string TimeFormat::GetTranslation(const std::string& key) {
    return AppCoreHostIntegration::Current().GetTranslation(key);
}

} // namespace App
