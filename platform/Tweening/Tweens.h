#pragma once
// Kills and queries over the top-level tweens (tweens inside a sequence go with their sequence).
// A bare pointer is a target (SetTarget, or the thing a shortcut animates); ids are TweenIds.
#include "platform/Tweening/TweenId.h"

namespace Platform::Tweening {

class Tweens {
public:
    // The number of tweens killed. complete: jump each to its end first (OnComplete, OnKill).
    static int Kill(const TweenId& id, bool complete = false);
    static int Kill(const void* target, bool complete = false);
    static int Kill(const char* id, bool complete = false) { return Kill(TweenId(id), complete); }
    static int KillAll(bool complete = false);
    static bool IsTweening(const TweenId& id);
    static bool IsTweening(const void* target);
    static bool IsTweening(const char* id) { return IsTweening(TweenId(id)); }
};

} // namespace Platform::Tweening
