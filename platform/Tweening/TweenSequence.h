#pragma once
// TweenSequence: tweens and callbacks on one timeline, played as one tween.
// - Append(tween) places it at the current end; Join(tween) at the start of the last placed
//   tween; Insert(time, tween) at a time; AppendInterval(seconds) moves the end on;
//   AppendCallback(fn) and InsertCallback(time, fn) call fn when the timeline crosses that point.
// - A placed tween takes its own delay and loops with it. It joins one sequence only, before the
//   sequence has played, and then the sequence plays it: its own SetUpdate no longer matters.
// - The sequence's options (delay, loops, ease, SetUpdate(unscaled), id, target, link, callbacks)
//   are those of TweenHandle; its OnStart runs when the timeline starts after its delay.
// - Killing the sequence ends every tween in it (each gets OnKill).
#include "platform/Tweening/Detail/SequenceCore.h"
#include "platform/Tweening/TweenHandle.h"

namespace Platform::Tweening {

class TweenSequence : public TweenOptions<TweenSequence> {
public:
    // A new, empty sequence, already playing.
    TweenSequence();

    TweenSequence& Append(const TweenHandle& tween);
    TweenSequence& Append(const TweenSequence& sequence);
    TweenSequence& Join(const TweenHandle& tween);
    TweenSequence& Join(const TweenSequence& sequence);
    TweenSequence& Insert(double time, const TweenHandle& tween);
    TweenSequence& Insert(double time, const TweenSequence& sequence);
    TweenSequence& AppendInterval(double seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);
    TweenSequence& InsertCallback(double time, std::function<void()> callback);

    // The length of one pass of the timeline.
    double TimelineDuration() const { return Sequence().End(); }
    bool IsEmpty() const { return Sequence().End() == 0 && empty_; }

    TweenHandle Handle() const { return TweenHandle(core_); }
    operator TweenHandle() const { return Handle(); } // NOLINT: a sequence is a tween

private:
    Detail::SequenceCore& Sequence() const;
    void Place(double time, const std::shared_ptr<Detail::TweenCore>& tween);
    bool empty_ = true;
};

} // namespace Platform::Tweening
