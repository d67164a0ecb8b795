#pragma once
// Plays every top-level tween. It steps them from a ticker in the Update phase of
// FrameScheduler::Main(), after the components' Updates, with the frame's scaled delta (or the
// unscaled one for tweens set to unscaled time). A tween made during a frame first moves at the
// next step. Callbacks may kill tweens, make new ones or destroy objects while it steps: it walks
// a snapshot, skips what has ended and drops it afterwards.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/Async/FrameScheduler.h"
#include "platform/Tweening/Detail/TweenCore.h"

namespace Platform::Tweening {

class TweenEngine {
public:
    static TweenEngine& Main();

    // Adds the ticker; it is also added with the first tween, and again after the scheduler was
    // reset.
    void Install();
    void Add(std::shared_ptr<Detail::TweenCore> tween);
    void Step(double scaledDelta, double unscaledDelta);

    // Live top-level tweens, in the order made.
    std::vector<std::shared_ptr<Detail::TweenCore>> Active() const;
    std::size_t ActiveCount() const;

    // Drops every tween without callbacks. Tests call it between cases.
    void Reset();

private:
    std::vector<std::shared_ptr<Detail::TweenCore>> tweens_;
    Async::FrameScheduler::TickerId ticker_ = 0;
};

} // namespace Platform::Tweening
