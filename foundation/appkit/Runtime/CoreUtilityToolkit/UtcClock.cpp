/*
 * Supplies the time in 100 ns ticks, from a replaceable source when one is set and otherwise from
 * the system clock. One lock guards the source for both readers and the setter.
 */
#include "foundation/appkit/Runtime/CoreUtilityToolkit/UtcClock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace App {

namespace {

std::mutex& SourceLock() {
    static std::mutex lock;
    return lock;
}

// Hold SourceLock while using the returned reference.
std::function<std::int64_t()>& Source() {
    static std::function<std::int64_t()> source;
    return source;
}

std::int64_t SystemTicks() {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    auto hundredNs =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
            sinceEpoch);
    return DateTime::UnixEpochTicks + hundredNs.count();
}

} // namespace

std::int64_t UtcClock::NowTicks() {
    // The source is copied under the lock and called after its release, so a source may itself
    // call UtcClock without a deadlock.
    std::function<std::int64_t()> source;
    {
        std::lock_guard guard(SourceLock());
        source = Source();
    }
    return source ? source() : SystemTicks();
}

void UtcClock::SetSource(std::function<std::int64_t()> source) {
    std::lock_guard guard(SourceLock());
    Source() = std::move(source);
}

std::int64_t UtcClock::LocalOffsetTicks(std::int64_t utcTicks) {
    std::time_t seconds =
        static_cast<std::time_t>((utcTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond);
    std::tm local{};
    // A time that cannot be converted counts as having no offset.
    if (localtime_r(&seconds, &local) == nullptr)
        return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

} // namespace App
