/*
 * Formats tick counts as text, with whole-number arithmetic throughout so that no precision is
 * lost. A span shows its sign, days and fraction only when they are present, while a date always
 * has the same layout and drops the part below a second.
 */
#include "foundation/appkit/Runtime/CoreUtilityToolkit/DateTime.h"

#include <chrono>
#include <cstdio>

namespace App {

std::string TimeSpan::ToString() const {
    // Negating in unsigned arithmetic also works for the smallest 64-bit value, whose positive
    // counterpart does not fit the signed type.
    std::uint64_t t = ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    const std::uint64_t perSecond = TicksPerSecond;
    std::uint64_t fraction = t % perSecond;
    std::uint64_t seconds = t / perSecond;
    std::uint64_t days = seconds / 86400;
    // Whole days are taken out, so the hours stay below 24: 90,061 seconds print as 1.01:01:01.
    seconds %= 86400;
    char buffer[64];
    int n = 0;
    if (days > 0)
        n = std::snprintf(buffer, sizeof buffer, "%s%llu.%02llu:%02llu:%02llu", ticks < 0 ? "-" : "",
                          static_cast<unsigned long long>(days),
                          static_cast<unsigned long long>(seconds / 3600),
                          static_cast<unsigned long long>(seconds / 60 % 60),
                          static_cast<unsigned long long>(seconds % 60));
    else
        n = std::snprintf(buffer, sizeof buffer, "%s%02llu:%02llu:%02llu", ticks < 0 ? "-" : "",
                          static_cast<unsigned long long>(seconds / 3600),
                          static_cast<unsigned long long>(seconds / 60 % 60),
                          static_cast<unsigned long long>(seconds % 60));
    std::string text(buffer, static_cast<std::size_t>(n));
    if (fraction > 0) {
        // Padded to seven digits, so that 5 leftover ticks read .0000005 and not .5.
        std::snprintf(buffer, sizeof buffer, ".%07llu", static_cast<unsigned long long>(fraction));
        text += buffer;
    }
    return text;
}

std::string DateTime::ToString() const {
    using namespace std::chrono;
    std::int64_t total = ticks / TimeSpan::TicksPerSecond;
    auto dayCount = total / 86400;
    auto secondOfDay = total % 86400;
    // 0001-01-01 lies 719162 days before 1970-01-01.
    year_month_day date{sys_days{days{dayCount - 719162}}};
    // Day 719162 becomes 1970-01-01, and second 3661 of that day prints as 01:01:01.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02lld:%02lld:%02lld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long long>(secondOfDay / 3600), static_cast<long long>(secondOfDay / 60 % 60),
                  static_cast<long long>(secondOfDay % 60));
    return buffer;
}

} // namespace App
