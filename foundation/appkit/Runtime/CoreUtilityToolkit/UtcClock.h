#pragma once
// The toolkit's wall clock: the current UTC time in ticks. Tests and hosts may swap its source;
// the default reads the system clock.
#include <cstdint>
#include <functional>

#include "foundation/appkit/Runtime/CoreUtilityToolkit/DateTime.h"

namespace App {

class UtcClock {
public:
    static std::int64_t NowTicks();
    static DateTime Now() { return DateTime::Utc(NowTicks()); }
    // An empty source restores the system clock.
    static void SetSource(std::function<std::int64_t()> source);
    static void ResetSource() { SetSource({}); }
    // The local time's offset from UTC at a UTC instant, in ticks.
    static std::int64_t LocalOffsetTicks(std::int64_t utcTicks);
};

} // namespace App
