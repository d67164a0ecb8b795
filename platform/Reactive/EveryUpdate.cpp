/*
 * Turns the main scheduler's tickers into streams: nothing is registered until someone subscribes,
 * and the id that AddTicker returns is what the ended subscription uses to take its own ticker off
 * again.
 */
#include "platform/Reactive/EveryUpdate.h"

namespace Platform::Reactive {

Observable<std::int64_t> EveryFrame(Async::FramePhase phase) {
    return Observable<std::int64_t>([phase](Handler<std::int64_t> handler) {
        auto& scheduler = Async::FrameScheduler::Main();
        auto id = scheduler.AddTicker(phase, [handler = std::move(handler)] {
            handler(Async::FrameScheduler::Main().Time().frameCount);
        });
        return Subscription::Create([id] { Async::FrameScheduler::Main().RemoveTicker(id); });
    });
}

Observable<std::int64_t> EveryUpdate() {
    return EveryFrame(Async::FramePhase::Update);
}

} // namespace Platform::Reactive
