#pragma once
// The timeline of a sequence: tweens and callbacks placed at times, played by the sequence's own
// clock (its delay, loops and ease apply to the whole timeline).
#include <functional>
#include <memory>
#include <vector>

#include "platform/Tweening/Detail/TweenCore.h"

namespace Platform::Tweening::Detail {

class SequenceCore : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    // Places a tween (its delay and loops included) or a callback at time.
    void Place(double time, std::shared_ptr<TweenCore> tween);
    void Place(double time, std::function<void()> callback);
    void Extend(double until) { duration = static_cast<float>(std::max<double>(duration, until)); }

    double End() const { return duration; }
    double LastStart() const { return lastStart_; }

protected:
    void Apply(float eased, int loop) override;
    void OnEnded() override;

private:
    struct Entry {
        double start;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };
    void Play(double from, double to);

    std::vector<Entry> entries_; // by start time, then by insertion
    double lastStart_ = 0;
    double position_ = -1; // where the timeline was last placed; -1 before its first placement
    int loop_ = 0;
};

} // namespace Platform::Tweening::Detail
