/*
 * Both types wrap one signed 64-bit tick count and work together through arithmetic: subtracting
 * two date-times gives a span, and adding a span to a date-time gives a date-time of the same
 * kind. The kind is a label that is carried along; the operators neither convert between kinds nor
 * look at them. Sums and differences are plain integer arithmetic with no clamping to MinTicks or
 * MaxTicks, so keeping results in range is up to the caller.
 */
#pragma once
// Date-times and time spans counted in ticks of 100 ns; a date-time counts from 0001-01-01 00:00.
#include <compare>
#include <cstdint>
#include <string>

namespace App {

struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    std::int64_t ticks = 0;

    static constexpr TimeSpan FromSeconds(double seconds) {
        // The cast truncates toward zero, so a fraction of a tick is dropped: 1.5 seconds gives
        // 15'000'000 ticks.
        return {static_cast<std::int64_t>(seconds * static_cast<double>(TicksPerSecond))};
    }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }

    constexpr double TotalSeconds() const {
        return static_cast<double>(ticks) / static_cast<double>(TicksPerSecond);
    }
    // Whole seconds, truncated toward zero.
    constexpr std::int64_t WholeSeconds() const { return ticks / TicksPerSecond; }

    // [-][d.]hh:mm:ss[.fffffff]
    std::string ToString() const;

    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
};

enum class DateTimeKind { Unspecified, Utc, Local };

struct DateTime {
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static constexpr DateTime Utc(std::int64_t ticks) { return {ticks, DateTimeKind::Utc}; }
    // yyyy-MM-dd HH:mm:ss
    std::string ToString() const;

    friend constexpr DateTime operator+(DateTime d, TimeSpan s) { return {d.ticks + s.ticks, d.kind}; }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return {a.ticks - b.ticks}; }
    // Ticks alone decide: a Utc and a Local value with equal ticks compare equal, in line with the
    // ordering below.
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }
};

} // namespace App
