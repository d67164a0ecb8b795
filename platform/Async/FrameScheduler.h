#pragma once
// The points of the frame loop where queued work runs. The engine's frame loop reports each
// frame's time with BeginFrame and then drains the three phases in order; everything that
// resumes asynchronous work on the frame loop posts it here.
#include <cstdint>
#include <functional>
#include <vector>

namespace Platform::Async {

enum class FramePhase { Update, LateUpdate, EndOfFrame };

struct FrameTime {
    double deltaTime = 0; // scaled
    double unscaledDeltaTime = 0;
    double time = 0; // scaled time since start
    double unscaledTime = 0;
    double timeScale = 1;
    std::int64_t frameCount = 0;
};

class FrameScheduler {
public:
    using TickerId = std::uint64_t;

    // The scheduler of the main thread's frame loop.
    static FrameScheduler& Main();

    void BeginFrame(const FrameTime& time) {
        time_ = time;
        ++frameNumber_;
    }
    const FrameTime& Time() const { return time_; }
    // The number of BeginFrame calls since the last Reset.
    std::int64_t FrameNumber() const { return frameNumber_; }

    // Runs the tickers of the phase, then every action posted for it before this drain began.
    // An action posted for a phase while that phase drains runs at the next frame's occurrence.
    // Tickers and actions run from the root flow context (FlowLocal.h).
    void Drain(FramePhase phase);

    void Post(FramePhase phase, std::function<void()> action);

    // Work that runs at every drain of a phase (the tween engine, per-frame streams), in the
    // order added, before the posted actions.
    TickerId AddTicker(FramePhase phase, std::function<void()> tick);
    void RemoveTicker(TickerId id);
    bool HasTicker(TickerId id) const;

    std::size_t PendingCount(FramePhase phase) const { return queues_[Index(phase)].size(); }

    // Drops every queued action and ticker and zeroes the time. Tests call it between cases.
    // Coroutines waiting in the dropped queues are freed without resuming.
    void Reset();

private:
    static std::size_t Index(FramePhase phase) { return static_cast<std::size_t>(phase); }
    struct Ticker {
        TickerId id;
        FramePhase phase;
        std::function<void()> tick;
    };
    FrameTime time_;
    std::int64_t frameNumber_ = 0;
    std::vector<std::function<void()>> queues_[3];
    std::vector<Ticker> tickers_;
    TickerId nextTicker_ = 1;
};

} // namespace Platform::Async
