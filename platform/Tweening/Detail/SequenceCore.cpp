#include "platform/Tweening/Detail/SequenceCore.h"

#include <algorithm>

#include "platform/Core/Errors.h"

namespace Platform::Tweening::Detail {

namespace {
constexpr double TimeEpsilon = 1e-6; // the timeline is kept in float seconds
}

void SequenceCore::Place(double time, std::shared_ptr<TweenCore> tween) {
    if (!tween)
        throw ArgumentNullError("tween");
    if (tween->IsNested() || !tween->IsActive() || tween->Elapsed() > 0)
        throw InvalidOperationError("A tween joins one sequence only, before it has played.");
    if (tween.get() == this)
        throw InvalidOperationError("A sequence cannot contain itself.");
    tween->MarkNested();
    if (tween->loops < 0)
        tween->loops = 1; // a nested tween needs an end
    double end = time + tween->FullDuration();
    auto at = std::upper_bound(entries_.begin(), entries_.end(), time,
                               [](double t, const Entry& e) { return t < e.start; });
    entries_.insert(at, Entry{time, std::move(tween), {}});
    lastStart_ = time;
    Extend(end);
}

void SequenceCore::Place(double time, std::function<void()> callback) {
    auto at = std::upper_bound(entries_.begin(), entries_.end(), time,
                               [](double t, const Entry& e) { return t < e.start; });
    entries_.insert(at, Entry{time, nullptr, std::move(callback)});
    Extend(time);
}

void SequenceCore::Apply(float eased, int loop) {
    double to = static_cast<double>(eased) * duration;
    if (loop != loop_) {
        // A new loop: finish the one that ended, then go on from the start (or the end, for the
        // way back of a yo-yo, which the placement below handles).
        if (loopType == LoopType::Restart && position_ < duration)
            Play(position_, duration);
        loop_ = loop;
        if (loopType == LoopType::Restart)
            position_ = -1;
    }
    Play(position_, to);
}

void SequenceCore::Play(double from, double to) {
    const bool forward = to >= from;
    // Entries are walked in time order forward and in reverse order backward.
    auto visit = [&](Entry& e) {
        if (e.tween) {
            if (to >= e.start - TimeEpsilon || e.tween->Elapsed() > 0)
                e.tween->Goto(std::max(0.0, to - e.start + TimeEpsilon));
        } else if (forward && from < e.start - TimeEpsilon && e.start <= to + TimeEpsilon && e.callback) {
            auto callback = e.callback;
            callback();
        }
    };
    if (forward) {
        for (std::size_t i = 0; i < entries_.size() && IsActive(); ++i)
            visit(entries_[i]);
    } else {
        for (std::size_t i = entries_.size(); i-- > 0 && IsActive();)
            visit(entries_[i]);
    }
    position_ = to;
}

void SequenceCore::OnEnded() {
    auto entries = entries_; // a child's kill callback may touch the sequence
    for (auto& e : entries)
        if (e.tween)
            e.tween->EndFromParent();
}

} // namespace Platform::Tweening::Detail
