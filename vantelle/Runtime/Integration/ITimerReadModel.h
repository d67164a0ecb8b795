/*
 * Read-only view of timers by key, giving the end as a UTC time point, the time left as a span in
 * seconds, and a stream of TimerChanged values.
 */
#pragma once
#include <optional>
#include <string_view>

#include "platform/Reactive/EventStream.h"
#include "vantelle/Runtime/Integration/IntegrationTypes.h"

namespace Marrowfen::Vantelle::Integration {

class ITimerReadModel {
public:
    virtual ~ITimerReadModel() = default;
    virtual bool TryGetTargetUtc(std::string_view key, UtcTime& targetUtc) const = 0;
    // None when no timer runs for the key.
    virtual std::optional<TimeSpan> GetRemaining(std::string_view key) const = 0;
    virtual const Platform::Reactive::EventStream<TimerChanged>& Changed() const = 0;
};

} // namespace Marrowfen::Vantelle::Integration
