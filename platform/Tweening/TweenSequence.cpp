/*
 * Builds a timeline of tweens and callbacks in a shared SequenceCore, which the main TweenEngine
 * holds from construction on. Append, Join and Insert differ only in the start time they choose;
 * Place checks that time and hands the tween to the core. Callbacks go to the core directly, and
 * each builder method returns the sequence for chaining.
 */
#include "platform/Tweening/TweenSequence.h"

#include "platform/Tweening/TweenEngine.h"

namespace Platform::Tweening {

TweenSequence::TweenSequence() : TweenOptions(std::make_shared<Detail::SequenceCore>()) {
    TweenEngine::Main().Add(core_);
}

// The cast holds because the constructor gives the base a SequenceCore.
Detail::SequenceCore& TweenSequence::Sequence() const {
    return static_cast<Detail::SequenceCore&>(Core());
}

void TweenSequence::Place(double time, const std::shared_ptr<Detail::TweenCore>& tween) {
    auto& sequence = Sequence();
    if (sequence.Elapsed() > 0 || !sequence.IsActive())
        throw InvalidOperationError("A sequence is built before it plays.");
    // Written as a negation so that NaN, which fails the comparison, is rejected too.
    if (!(time >= 0))
        throw ArgumentOutOfRangeError("time", "The time must be zero or positive.");
    sequence.Place(time, tween);
    empty_ = false;
}

TweenSequence& TweenSequence::Append(const TweenHandle& tween) {
    Place(Sequence().End(), tween.CorePtr());
    return *this;
}
TweenSequence& TweenSequence::Append(const TweenSequence& sequence) {
    return Append(sequence.Handle());
}

TweenSequence& TweenSequence::Join(const TweenHandle& tween) {
    // After a 2 s and a 3 s tween are appended to an empty sequence, this starts at 2, not at 5.
    Place(Sequence().LastStart(), tween.CorePtr());
    return *this;
}
TweenSequence& TweenSequence::Join(const TweenSequence& sequence) {
    return Join(sequence.Handle());
}

TweenSequence& TweenSequence::Insert(double time, const TweenHandle& tween) {
    Place(time, tween.CorePtr());
    return *this;
}
TweenSequence& TweenSequence::Insert(double time, const TweenSequence& sequence) {
    return Insert(time, sequence.Handle());
}

TweenSequence& TweenSequence::AppendInterval(double seconds) {
    if (!(seconds >= 0))
        throw ArgumentOutOfRangeError("seconds", "The interval must be zero or positive.");
    // Only the end moves: from 3, an interval of 0.5 lets the next Append start at 3.5.
    Sequence().Extend(Sequence().End() + seconds);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(Sequence().End(), std::move(callback));
}

TweenSequence& TweenSequence::InsertCallback(double time, std::function<void()> callback) {
    if (!callback)
        throw ArgumentNullError("callback");
    if (!(time >= 0))
        throw ArgumentOutOfRangeError("time", "The time must be zero or positive.");
    Sequence().Place(time, std::move(callback));
    empty_ = false;
    return *this;
}

} // namespace Platform::Tweening
