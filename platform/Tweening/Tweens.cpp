/*
 * Kills or looks up tweens in the main TweenEngine's active list, by id, by target pointer or all
 * at once. The public calls supply a match test to one of two shared loops, KillWhere or AnyWhere.
 */
#include "platform/Tweening/Tweens.h"

#include "platform/Tweening/TweenEngine.h"

namespace Platform::Tweening {

namespace {
// A tween ended by an earlier kill's callback is still in the snapshot, so IsActive is asked just
// before each kill; that keeps it out of the count.
template <class Match> int KillWhere(Match match, bool complete) {
    int killed = 0;
    for (auto& tween : TweenEngine::Main().Active()) // a snapshot: kill callbacks may add or kill
        if (tween->IsActive() && match(*tween)) {
            tween->Kill(complete);
            ++killed;
        }
    return killed;
}
template <class Match> bool AnyWhere(Match match) {
    for (auto& tween : TweenEngine::Main().Active())
        if (match(*tween))
            return true;
    return false;
}
} // namespace

int Tweens::Kill(const TweenId& id, bool complete) {
    if (id.IsNone())
        return 0;
    return KillWhere([&](const Detail::TweenCore& t) { return t.id == id; }, complete);
}

int Tweens::Kill(const void* target, bool complete) {
    // Null stands for no target, so it must not match tweens whose target is null.
    if (!target)
        return 0;
    return KillWhere([&](const Detail::TweenCore& t) { return t.target == target; }, complete);
}

int Tweens::KillAll(bool complete) {
    return KillWhere([](const Detail::TweenCore&) { return true; }, complete);
}

bool Tweens::IsTweening(const TweenId& id) {
    return !id.IsNone() && AnyWhere([&](const Detail::TweenCore& t) { return t.id == id; });
}

bool Tweens::IsTweening(const void* target) {
    return target && AnyWhere([&](const Detail::TweenCore& t) { return t.target == target; });
}

} // namespace Platform::Tweening
