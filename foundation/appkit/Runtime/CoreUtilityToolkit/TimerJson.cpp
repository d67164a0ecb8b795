/*
 * Computes a timer's state from its start plus its interval, measured against one clock shared by
 * the process. Every reading of the present passes through GetDateTimeNow, which keeps the highest
 * UTC time seen so far under a lock and returns that instead of the raw time. Remaining time,
 * progress and readiness are worked out afresh on each call, so a timer holds no running state.
 * The JSON functions store and check just the two tick counts.
 */
#include "foundation/appkit/Runtime/CoreUtilityToolkit/TimerJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "foundation/appkit/Runtime/CoreUtilityToolkit/TimeFormat.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/UtcClock.h"

namespace App {

// A static inside the function is built on first use, so the lock is ready even for a caller that
// runs during static initialization.
std::mutex& TimerJson::ClockLock() {
    static std::mutex lock;
    return lock;
}

void TimerJson::Reset() {
    startDate = GetDateTimeNow();
}

void TimerJson::ResetWithoutNotification() {
    startDate = GetDateTimeNow();
}

DateTime TimerJson::GetDateTimeNow() {
    return GetDateTimeNow(UtcClock::Now());
}

// Returns the highest time seen, not the one passed in: after 800, an observed 500 still gives
// 800. A passed value ahead of the mark raises it for every timer in the process.
DateTime TimerJson::GetDateTimeNow(DateTime observedUtc) {
    std::int64_t observed = NormalizeUtc(observedUtc).ticks;
    std::lock_guard guard(ClockLock());
    if (observed > lastObservedUtcTicks_)
        lastObservedUtcTicks_ = observed;
    return DateTime::Utc(lastObservedUtcTicks_);
}

// Overwrites the mark even when the new value is lower, so call it before timers are read. With 0,
// the next later time observed becomes the mark.
void TimerJson::InitializeClockProtection(std::int64_t persistedUtcTicks) {
    std::lock_guard guard(ClockLock());
    lastObservedUtcTicks_ = IsValidUtcTicks(persistedUtcTicks) ? persistedUtcTicks : 0;
}

std::int64_t TimerJson::LastObservedUtcTicks() {
    std::lock_guard guard(ClockLock());
    return lastObservedUtcTicks_;
}

// Negative once the timer is over; callers that need a floor of zero apply it themselves.
TimeSpan TimerJson::GetTimeLeft() const {
    return (startDate + interval) - GetDateTimeNow();
}

// The added second keeps a running timer from reading 0: with 0 whole seconds left it shows 1 s,
// with 59 it shows one minute.
std::string TimerJson::GetTimeLeftFormatted() const {
    return TimeFormat::Format(GetTimeLeft().WholeSeconds() + 1);
}

float TimerJson::GetTimerProgress() const {
    double total = interval.TotalSeconds();
    // Also keeps the division below from a zero interval.
    if (total <= 0)
        return 1.0f;
    // Without the floor, progress would pass 1 after the end. With an interval of 600 s and 150 s
    // left, the result is 450 / 600 = 0.75.
    double left = std::max(0.0, GetTimeLeft().TotalSeconds());
    return static_cast<float>((total - left) / total);
}

std::string TimerJson::ToString() const {
    return "start: " + startDate.ToString() + " interval: " + interval.ToString();
}

bool TimerJson::IsReady() const {
    // The comparison holds once time is up, since left is then 0 and the total is divided by
    // itself.
    return GetTimerProgress() >= 1.0f;
}

bool TimerJson::IsComplete() const {
    return GetTimerProgress() >= 1.0f;
}

TimerJson TimerJson::CreateTimer(TimeSpan span) {
    TimerJson timer;
    SetTimer(timer, span);
    return timer;
}

TimerJson& TimerJson::SetTimer(TimerJson& timer, TimeSpan span) {
    timer.startDate = GetDateTimeNow();
    timer.interval = span;
    return timer;
}

// Starts the next round from the planned end rather than from now, so the overrun counts: a 10
// minute timer that ended 3 minutes ago has 7 left. Several missed rounds take several calls.
void TimerJson::SubstractInterval() {
    startDate = startDate + interval;
}

TimeSpan TimerJson::TimePassedSinceEnded() const {
    return GetDateTimeNow() - (startDate + interval);
}

// Keeps the start and changes the interval so that exactly additionalTime is left from now.
void TimerJson::ClampIntervalToNow(TimeSpan additionalTime) {
    interval = (GetDateTimeNow() - startDate) + additionalTime;
}

DateTime TimerJson::NormalizeUtc(DateTime value) {
    if (value.kind == DateTimeKind::Local) {
        // The offset is looked up at the local time taken as UTC; near a change of offset this can
        // be an hour off, as any conversion of an ambiguous local time is.
        std::int64_t utc = value.ticks - UtcClock::LocalOffsetTicks(value.ticks);
        // The offset can push a time near either end of the date range past it, hence the clamp.
        return DateTime::Utc(std::clamp(utc, DateTime::MinTicks, DateTime::MaxTicks));
    }
    // A value of any other kind keeps its ticks and is taken as UTC already.
    return DateTime::Utc(value.ticks);
}

bool TimerJson::IsValidUtcTicks(std::int64_t ticks) {
    return ticks >= DateTime::MinTicks && ticks <= DateTime::MaxTicks;
}

void to_json(nlohmann::ordered_json& json, const TimerJson& timer) {
    json = nlohmann::ordered_json::object();
    json["startDate"] = timer.startDate.ticks;
    json["interval"] = timer.interval.ticks;
}

void from_json(const nlohmann::ordered_json& json, TimerJson& timer) {
    using Json = nlohmann::ordered_json;
    if (!json.is_object())
        throw Json::type_error::create(302, std::string("a timer is an object, not ") + json.type_name(),
                                       &json);
    auto ticks = [&](const char* key, std::int64_t low, std::int64_t high, std::int64_t fallback) {
        auto it = json.find(key);
        // A null value counts as a missing key.
        if (it == json.end() || it->is_null())
            return fallback;
        if (!it->is_number_integer())
            throw Json::type_error::create(302, std::string(key) + " must be a whole number of ticks", &*it);
        // An unsigned number is compared as unsigned, because one above the signed 64-bit maximum
        // could turn negative if read as signed first.
        const bool fits = it->is_number_unsigned()
                              ? it->get<std::uint64_t>() <= static_cast<std::uint64_t>(high)
                              : it->get<std::int64_t>() >= low && it->get<std::int64_t>() <= high;
        if (!fits)
            throw Json::out_of_range::create(406, std::string(key) + " is outside the date range", &*it);
        return it->get<std::int64_t>();
    };
    TimerJson read;
    read.startDate =
        DateTime::Utc(ticks("startDate", DateTime::MinTicks, DateTime::MaxTicks, read.startDate.ticks));
    read.interval = TimeSpan{ticks("interval", -DateTime::MaxTicks, DateTime::MaxTicks, read.interval.ticks)};
    // Assigned only after both values pass, so a refused read leaves the caller's timer as it was.
    timer = read;
}

} // namespace App
