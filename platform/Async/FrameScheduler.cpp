#include "platform/Async/FrameScheduler.h"

#include "platform/Async/FlowLocal.h"
#include "platform/Core/Log.h"

#include <exception>

namespace Platform::Async {

namespace {
// A continuation or ticker that throws is one broken task, as an update that throws is one broken
// component: it is logged and the frame goes on.
template <class Fn> void RunGuarded(const char* what, Fn& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a ") + what + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in a ") + what + ": unknown exception");
    }
}
} // namespace

FrameScheduler& FrameScheduler::Main() {
    static FrameScheduler scheduler;
    return scheduler;
}

void FrameScheduler::Drain(FramePhase phase) {
    FlowScope root(nullptr);
    // Tickers may add or remove tickers while they run: walk a snapshot of the ids.
    std::vector<TickerId> ids;
    for (const Ticker& t : tickers_)
        if (t.phase == phase)
            ids.push_back(t.id);
    for (TickerId id : ids) {
        for (Ticker& t : tickers_) {
            if (t.id == id) {
                auto tick = t.tick; // the ticker may remove itself
                RunGuarded("frame ticker", tick);
                break;
            }
        }
    }
    auto actions = std::move(queues_[Index(phase)]);
    queues_[Index(phase)].clear();
    for (auto& action : actions)
        RunGuarded("queued continuation", action);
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

bool FrameScheduler::HasTicker(TickerId id) const {
    for (const Ticker& t : tickers_)
        if (t.id == id)
            return true;
    return false;
}

void FrameScheduler::Reset() {
    // Dropped actions may free coroutines whose clean-up posts or removes tickers: take everything
    // out first, and keep going until nothing is left.
    while (!tickers_.empty() || !queues_[0].empty() || !queues_[1].empty() || !queues_[2].empty()) {
        auto tickers = std::move(tickers_);
        tickers_.clear();
        for (auto& q : queues_) {
            auto dropped = std::move(q);
            q.clear();
        }
    }
    time_ = {};
    frameNumber_ = 0;
}

} // namespace Platform::Async
