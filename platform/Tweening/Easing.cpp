/*
 * Maps a fraction of time to an eased fraction, one formula per curve. Evaluate answers the ends
 * itself, so a curve whose formula misses 0 or 1 still starts and lands exactly. The in-out curves
 * squeeze an in curve into the first half and its mirror image into the second. The two optional
 * parameters change meaning by family: overshoot for back, amplitude and period for elastic, blink
 * count and depth for flash.
 */
#include "platform/Tweening/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform::Tweening {

namespace {
constexpr float Pi = std::numbers::pi_v<float>;

// Four parabolas of equal curvature, each shifted to its own lowest point. They meet at height 1:
// n equals d * d, so the first gives n / (d * d) = 1 at t = 1 / d, and the second, half a step
// from its middle, gives 0.25 + 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InOutQuad(float t) {
    // The second half mirrors the first: 0.25 gives 0.125 and 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
}

float Elastic(float t, float amplitude, float period, int kind) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    // An amplitude below 1 would put 1 / a outside the range of asin and yield NaN.
    float a = std::max(amplitude, 1.0f);
    // This phase shift makes the wave reach exactly 1 at u = 1, where a * sin(asin(1 / a)) = 1.
    float s = period / (2 * Pi) * std::asin(1 / a);
    auto in = [&](float u) {
        return -(a * std::pow(2.0f, 10 * (u - 1)) * std::sin(((u - 1) - s) * 2 * Pi / period));
    };
    if (kind == 0)
        return in(t);
    // The out curve is the in curve turned about the middle, so both share one wave.
    if (kind == 1)
        return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Flash(float base, float t, float flashes, float period) {
    float n = std::round(std::max(flashes, 0.0f));
    // Maps period 1 to no dip, 0 to half depth and -1 to a dip down to zero.
    float depth = (1 - std::clamp(period, -1.0f, 1.0f)) / 2;
    // Squared below, the sine makes n dips between 0 and 1. With n = 1, t = 0.5 and period 0, a
    // base of 0.5 falls to 0.25. With n = 0 the base is unchanged.
    float blink = std::sin(Pi * n * t);
    return base * (1 - depth * blink * blink);
}
} // namespace

float Easing::Evaluate(Ease ease, float t, std::optional<float> param, std::optional<float> period) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    const float s = param.value_or(DefaultOvershoot);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
        return std::sin(t * Pi / 2);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        return InOutQuad(t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart:
        return std::pow(t, 4.0f);
    case Ease::OutQuart:
        return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart:
        return t < 0.5f ? 8 * std::pow(t, 4.0f) : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InQuint:
        return std::pow(t, 5.0f);
    case Ease::OutQuint:
        return 1 - std::pow(1 - t, 5.0f);
    case Ease::InOutQuint:
        return t < 0.5f ? 16 * std::pow(t, 5.0f) : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
    case Ease::InExpo:
        // Near 0 the power is still about 0.001, so the curve leaves zero with a tiny step.
        return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
        return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        if (t == 0 || t == 1)
            return t;
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                        : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    case Ease::InElastic:
        return Elastic(t, param.value_or(1), period.value_or(0.3f), 0);
    case Ease::OutElastic:
        return Elastic(t, param.value_or(1), period.value_or(0.3f), 1);
    case Ease::InOutElastic:
        return Elastic(t, param.value_or(1), period.value_or(0.45f), 2);
    case Ease::InBack:
        // Negative while t < s / (s + 1), the pull back before the move: s = 1 and t = 0.25 give
        // -0.03125.
        return (s + 1) * t * t * t - s * t * t;
    case Ease::OutBack: {
        // Measured back from the end, so the overshoot lies above 1: s = 1 and t = 0.75 give
        // 1.03125.
        float u = t - 1;
        return 1 + (s + 1) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
        float c = s * 1.525f;
        return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                        : (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    }
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::Flash:
        // The base curve is shaped first, while the blinks follow the plain time t and stay evenly
        // spaced.
        return Flash(t, t, param.value_or(0), period.value_or(0));
    case Ease::InFlash:
        return Flash(t * t, t, param.value_or(0), period.value_or(0));
    case Ease::OutFlash:
        return Flash(1 - (1 - t) * (1 - t), t, param.value_or(0), period.value_or(0));
    case Ease::InOutFlash:
        return Flash(InOutQuad(t), t, param.value_or(0), period.value_or(0));
    }
    // A value that matches no case runs as linear.
    return t;
}

} // namespace Platform::Tweening
