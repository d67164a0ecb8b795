#pragma once
// The easing curves: f(0) = 0 and f(1) = 1 for every one.
//
// The Penner curves: in, out and in-out of quad, cubic, quart, quint, sine, expo, circ, back,
// elastic and bounce. Back takes an overshoot (default 1.70158); elastic an amplitude (default 1,
// never below 1) and a period (default 0.3, or 0.45 for in-out).
//
// The flash curves blink on the way: f(t) = b(t) * (1 - d * sin^2(pi * n * t)), where
//   b is t (Flash), t^2 (InFlash), 1 - (1 - t)^2 (OutFlash) or the in-out quad (InOutFlash),
//   n is the number of flashes (the overshoot parameter, rounded; default 0, a plain curve), and
//   d = (1 - period) / 2 is the depth of each flash, with period in [-1, 1] (default 0: half way).
// A flash returns to the base curve between blinks, so it starts at 0 and ends at 1 for any n.
#include <optional>

namespace Platform::Tweening {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

class Easing {
public:
    static constexpr float DefaultOvershoot = 1.70158f;

    // t in [0, 1]. An unset parameter takes the curve's own default.
    static float Evaluate(Ease ease, float t, std::optional<float> overshootOrAmplitude = {},
                          std::optional<float> period = {});
};

} // namespace Platform::Tweening
