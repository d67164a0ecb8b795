/*
 * Runs a tween's clock and its ending. Advance checks that the animated thing still exists, moves
 * time through Goto and ends a completed tween; Goto turns time into a loop and a fraction for
 * Apply. Advance, Kill and EndFromParent all finish in End, which takes effect once.
 */
#include "platform/Tweening/Detail/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace Platform::Tweening::Detail {

namespace {
constexpr double TimeEpsilon = 1e-7;
}

void TweenCore::Advance(double delta) {
    if (ended_)
        return;
    auto keepAlive = shared_from_this(); // callbacks may drop the last handle
    if ((link && link->IsMissing()) || (targetAlive && !targetAlive())) {
        End(false);
        return;
    }
    Goto(time_ + delta);
    if (completed_ && !ended_)
        End(true);
}

void TweenCore::Goto(double time) {
    if (ended_)
        return;
    time_ = std::max(0.0, time);
    if (time_ < delay - TimeEpsilon) {
        if (started_)
            Apply(Easing::Evaluate(ease, 0, easeParam, easePeriod), 0); // a sequence running backwards
        return;
    }
    if (!started_) {
        started_ = true;
        Startup();
        if (onStart)
            onStart();
        // onStart may have killed the tween, and then no value may be applied.
        if (ended_)
            return;
    }
    const double local = time_ - delay;
    bool finished = false;
    int loop = 0;
    double fraction = 1;
    // Without a length there is no fraction to divide out: the end value applies at once, and an
    // endless tween stays unfinished.
    if (duration <= 0) {
        finished = loops >= 0;
        loop = std::max(loops, 1) - 1;
    } else if (loops >= 0 && local >= static_cast<double>(duration) * loops - TimeEpsilon) {
        // The fraction stays 1 in the last loop: three loops of 2 s at 6 s give loop 2 at its end,
        // not loop 3 at its start.
        finished = true;
        loop = std::max(loops, 1) - 1;
    } else {
        loop = static_cast<int>(std::floor(local / duration));
        fraction = (local - static_cast<double>(loop) * duration) / duration;
    }
    float f = static_cast<float>(fraction);
    if (loopType == LoopType::Yoyo && loop % 2 == 1)
        f = 1 - f;
    Apply(Easing::Evaluate(ease, f, easeParam, easePeriod), loop);
    if (onUpdate)
        onUpdate();
    if (finished && !completed_ && !ended_) {
        // Set before the callback, so a Goto made from it cannot fire onComplete again.
        completed_ = true;
        if (onComplete)
            onComplete();
    }
}

void TweenCore::Kill(bool complete) {
    if (ended_ || nested_)
        return;
    auto keepAlive = shared_from_this();
    if (complete && !completed_) {
        // An endless tween gets an end at the close of its current loop: 5 s into loops of 2 s
        // makes 3 loops.
        if (loops < 0)
            loops = std::max(1, static_cast<int>(std::ceil((time_ - delay) / std::max(duration, 1e-6f))));
        Goto(std::max(time_, FullDuration()));
    }
    End(completed_);
}

void TweenCore::End(bool completed) {
    if (ended_)
        return;
    // Set first, so a Kill from the handlers below returns at once.
    ended_ = true;
    OnEnded();
    if (onKill)
        onKill();
    // Moved out so that a listener changing the list does not disturb this loop.
    auto listeners = std::move(endListeners);
    endListeners.clear();
    for (auto& listener : listeners)
        listener(completed);
}

} // namespace Platform::Tweening::Detail
