#pragma once
// A stream that fires once a frame in the update phase of the main frame loop, with the frame
// count. Each subscription is its own ticker, removed when the subscription ends.
#include <cstdint>

#include "platform/Async/FrameScheduler.h"
#include "platform/Reactive/Observable.h"

namespace Platform::Reactive {

Observable<std::int64_t> EveryUpdate();
// The same at another phase (late update, end of frame).
Observable<std::int64_t> EveryFrame(Async::FramePhase phase);

} // namespace Platform::Reactive
