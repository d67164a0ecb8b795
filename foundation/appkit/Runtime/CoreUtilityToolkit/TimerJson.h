#pragma once
// A storable timer: a start time and an interval, read against a process-wide clock that never
// runs backwards, so setting the device time back does not shorten a running timer.
#include <cstdint>
#include <mutex>
#include <string>

#include "foundation/appkit/Runtime/CoreUtilityToolkit/DateTime.h"

#include <nlohmann/json_fwd.hpp>

namespace App {

class TimerJson {
public:
    static constexpr const char* Infinity = "_infinity";
    static constexpr const char* Recovery = "_recovery";

    DateTime startDate = DateTime::Utc(0);
    TimeSpan interval = TimeSpan::FromMinutes(10);

    void Reset();
    void SetNotification() {}
    void ResetWithoutNotification();

    static DateTime GetDateTimeNow();
    static DateTime GetDateTimeNow(DateTime observedUtc);
    // A host passes a value it stored (LastObservedUtcTicks) at start; one outside the date range
    // clears the protection.
    static void InitializeClockProtection(std::int64_t persistedUtcTicks);
    static std::int64_t LastObservedUtcTicks();

    TimeSpan GetTimeLeft() const;
    std::string GetTimeLeftFormatted() const;
    // 0 at the start, 1 once over; a timer without an interval counts as over.
    float GetTimerProgress() const;
    std::string ToString() const;
    bool IsReady() const;
    bool IsComplete() const;

    static TimerJson CreateTimer(TimeSpan span);
    static TimerJson& SetTimer(TimerJson& timer, TimeSpan span);

    void SubstractInterval();
    TimeSpan TimePassedSinceEnded() const;
    void ClampIntervalToNow(TimeSpan additionalTime);

    static DateTime NormalizeUtc(DateTime value);
    static bool IsValidUtcTicks(std::int64_t ticks);

private:
    static std::mutex& ClockLock();
    inline static std::int64_t lastObservedUtcTicks_ = 0;
};

// The stored form, so a timer goes through JsonFiles: {"startDate":<ticks>,"interval":<ticks>},
// both in ticks of 100 ns (the start counted from 0001-01-01 UTC). Reading refuses (a JSON type or
// range error) a start outside the date range or an interval longer than that range, and keeps
// the default of a missing key.
void to_json(nlohmann::ordered_json& json, const TimerJson& timer);
void from_json(const nlohmann::ordered_json& json, TimerJson& timer);

} // namespace App
