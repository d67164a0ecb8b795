#include "platform/Async/FrameScheduler.h"

namespace Platform::Async {

FrameScheduler& FrameScheduler::Main() {
    static FrameScheduler scheduler;
    return scheduler;
}

void FrameScheduler::Drain(FramePhase phase) {
    // Tickers may add or remove tickers while they run: walk a snapshot of the ids.
    std::vector<TickerId> ids;
    for (const Ticker& t : tickers_)
        if (t.phase == phase)
            ids.push_back(t.id);
    for (TickerId id : ids) {
        for (Ticker& t : tickers_) {
            if (t.id == id) {
                auto tick = t.tick; // the ticker may remove itself
                tick();
                break;
            }
        }
    }
    auto actions = std::move(queues_[Index(phase)]);
    queues_[Index(phase)].clear();
    for (auto& action : actions)
        action();
}

void FrameScheduler::Post(FramePhase phase, std::function<void()> action) {
    queues_[Index(phase)].push_back(std::move(action));
}

FrameScheduler::TickerId FrameScheduler::AddTicker(FramePhase phase, std::function<void()> tick) {
    TickerId id = nextTicker_++;
    tickers_.push_back({id, phase, std::move(tick)});
    return id;
}

void FrameScheduler::RemoveTicker(TickerId id) {
    std::erase_if(tickers_, [id](const Ticker& t) { return t.id == id; });
}

void FrameScheduler::Reset() {
    for (auto& q : queues_)
        q.clear();
    tickers_.clear();
    time_ = {};
}

} // namespace Platform::Async
