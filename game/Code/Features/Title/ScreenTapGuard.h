#pragma once
// A screen that has just appeared ignores taps for a moment: the second tap of a double tap on
// the button that opened it would otherwise act on whatever of the new screen lies under it.
#include "platform/Engine/Time.h"

namespace Marrowfen::Stickwright::Features::Title {

class ScreenTapGuard {
public:
    // About a double tap's span on a phone.
    static constexpr double Seconds = 0.3;

    void Shown() { shownAt_ = Platform::Engine::Time::unscaledTimeAsDouble(); }
    bool AcceptsTaps() const { return Platform::Engine::Time::unscaledTimeAsDouble() - shownAt_ >= Seconds; }

private:
    double shownAt_ = -Seconds;
};

} // namespace Marrowfen::Stickwright::Features::Title
