/*
 * Compares Easing::Evaluate, which works in float, with formulas written out here in double. Each
 * table row pairs an Ease with its formula, and one loop runs every row through the same sample
 * points. The ends are checked apart from the inner points, because a curve must start at 0 and
 * finish at 1 even where its formula only comes close. Further tests pass the optional arguments:
 * the overshoot of the Back curve, and the count and period of the Flash curves.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

#include "platform/Tweening/Easing.h"

using namespace Platform::Tweening;

namespace {

constexpr double Pi = std::numbers::pi;

TEST(Easing, PennerCurvesMatchTheirClosedFormsAtSamplePoints) {
    struct Case {
        Ease ease;
        const char* name;
        std::function<double(double)> form;
    };
    // The Back rows call Evaluate without an overshoot, so its default has to agree with this
    // value.
    const double s = 1.70158;
    // Four parabolas of the same steepness, each shifted to its own low point. For t = 0.5 the
    // second applies: 7.5625 * (0.5 - 0.54545)^2 + 0.75 = 0.765625.
    auto outBounce = [](double t) {
        if (t < 1 / 2.75)
            return 7.5625 * t * t;
        if (t < 2 / 2.75)
            return 7.5625 * (t - 1.5 / 2.75) * (t - 1.5 / 2.75) + 0.75;
        if (t < 2.5 / 2.75)
            return 7.5625 * (t - 2.25 / 2.75) * (t - 2.25 / 2.75) + 0.9375;
        // At t = 1 this gives 0.015625 + 0.984375 = 1, so the last bounce ends on the target.
        return 7.5625 * (t - 2.625 / 2.75) * (t - 2.625 / 2.75) + 0.984375;
    };
    std::vector<Case> cases = {
        {Ease::Linear, "Linear", [](double t) { return t; }},
        {Ease::InQuad, "InQuad", [](double t) { return t * t; }},
        {Ease::OutQuad, "OutQuad", [](double t) { return t * (2 - t); }},
        {Ease::InOutQuad, "InOutQuad", [](double t) { return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t; }},
        {Ease::InCubic, "InCubic", [](double t) { return t * t * t; }},
        {Ease::OutCubic, "OutCubic", [](double t) { return std::pow(t - 1, 3) + 1; }},
        {Ease::InOutCubic, "InOutCubic",
         [](double t) { return t < 0.5 ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1; }},
        {Ease::InQuart, "InQuart", [](double t) { return std::pow(t, 4); }},
        {Ease::OutQuart, "OutQuart", [](double t) { return 1 - std::pow(t - 1, 4); }},
        {Ease::InQuint, "InQuint", [](double t) { return std::pow(t, 5); }},
        {Ease::OutQuint, "OutQuint", [](double t) { return 1 + std::pow(t - 1, 5); }},
        {Ease::InSine, "InSine", [](double t) { return 1 - std::cos(t * Pi / 2); }},
        {Ease::OutSine, "OutSine", [](double t) { return std::sin(t * Pi / 2); }},
        {Ease::InOutSine, "InOutSine", [](double t) { return 0.5 * (1 - std::cos(Pi * t)); }},
        {Ease::InExpo, "InExpo", [](double t) { return std::pow(2, 10 * (t - 1)); }},
        {Ease::OutExpo, "OutExpo", [](double t) { return 1 - std::pow(2, -10 * t); }},
        {Ease::InCirc, "InCirc", [](double t) { return 1 - std::sqrt(1 - t * t); }},
        {Ease::OutCirc, "OutCirc", [](double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }},
        {Ease::InBack, "InBack", [s](double t) { return t * t * ((s + 1) * t - s); }},
        {Ease::OutBack, "OutBack", [s](double t) { return (t - 1) * (t - 1) * ((s + 1) * (t - 1) + s) + 1; }},
        {Ease::OutBounce, "OutBounce", outBounce},
        {Ease::InBounce, "InBounce", [outBounce](double t) { return 1 - outBounce(1 - t); }},
        {Ease::OutElastic, "OutElastic",
         [](double t) { return std::pow(2, -10 * t) * std::sin((t - 0.075) * 2 * Pi / 0.3) + 1; }},
        {Ease::InElastic, "InElastic",
         [](double t) { return -std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - 0.075) * 2 * Pi / 0.3); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The ends are compared with 0 and 1, not with the formula: InExpo's gives 2^-10, about
        // 0.001, at t = 0, and OutExpo's stops the same amount short of 1 at t = 1.
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 0), 0);
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 1), 1);
        for (double t : {0.1, 0.25, 0.5, 0.75, 0.9})
            EXPECT_NEAR(Easing::Evaluate(c.ease, static_cast<float>(t)), c.form(t), 2e-5) << "t=" << t;
    }
}

TEST(Easing, BackTakesItsOvershoot) {
    const double s = 3.0;
    for (double t : {0.2, 0.6})
        EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, static_cast<float>(t), 3.0f),
                    (t - 1) * (t - 1) * ((s + 1) * (t - 1) + s) + 1, 1e-5);
    // At t = 0.7 an overshoot of 3 gives 0.09 * 1.8 + 1 = 1.162, while the default gives about
    // 1.080.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f, 3.0f), Easing::Evaluate(Ease::OutBack, 0.7f));
}

TEST(Easing, FlashCurvesBlinkOverTheirBaseCurveAndKeepTheirEnds) {
    struct Case {
        Ease ease;
        const char* name;
        std::function<double(double)> base;
    };
    std::vector<Case> cases = {
        {Ease::Flash, "Flash", [](double t) { return t; }},
        {Ease::InFlash, "InFlash", [](double t) { return t * t; }},
        {Ease::OutFlash, "OutFlash", [](double t) { return 1 - (1 - t) * (1 - t); }},
        {Ease::InOutFlash, "InOutFlash",
         [](double t) { return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (double t : {0.1, 0.3, 0.5, 0.8}) {
            EXPECT_NEAR(Easing::Evaluate(c.ease, static_cast<float>(t)), c.base(t), 1e-5); // no flashes
            for (int n : {1, 3}) {
                for (float period : {-1.0f, 0.0f, 0.5f}) {
                    // A period of -1 gives depth 1, so the curve drops to 0 at the height of a
                    // blink; 0 gives 0.5 and 0.5 gives 0.25.
                    double depth = (1 - period) / 2;
                    // Squared below, so each of the n blinks dips the same way. Flash at t = 0.5
                    // with n = 1 and period 0 gives 0.5 * (1 - 0.5 * 1) = 0.25.
                    double blink = std::sin(Pi * n * t);
                    EXPECT_NEAR(
                        Easing::Evaluate(c.ease, static_cast<float>(t), static_cast<float>(n), period),
                        c.base(t) * (1 - depth * blink * blink), 1e-5);
                }
            }
        }
        // For a whole n the sine is zero at t = 1, so the flashes leave the end value alone.
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 1, 3.0f, 0), 1);
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 0, 3.0f, 0), 0);
    }
}

} // namespace
