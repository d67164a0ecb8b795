/*
 * Keeps a scaled and an unscaled clock in one static record. Advance moves both by a frame's step,
 * and the getters report the result unchanged until the next Advance or Reset. Totals are summed
 * as doubles, so small steps are not lost as they grow; the float getters round only on the way
 * out.
 */
#include "platform/Engine/Time.h"

#include <algorithm>

namespace Platform::Engine {

namespace {
struct State {
    double time = 0;
    double unscaledTime = 0;
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    float timeScale = 1;
    std::int64_t frameCount = 0;
    int targetFrameRate = -1;
    float maximumDeltaTime = 0;
};
State& S() {
    static State state;
    return state;
}
} // namespace

float Time::time() {
    return static_cast<float>(S().time);
}
double Time::timeAsDouble() {
    return S().time;
}
float Time::unscaledTime() {
    return static_cast<float>(S().unscaledTime);
}
double Time::unscaledTimeAsDouble() {
    return S().unscaledTime;
}
float Time::deltaTime() {
    return static_cast<float>(S().deltaTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(S().unscaledDeltaTime);
}
float Time::timeScale() {
    return S().timeScale;
}
void Time::SetTimeScale(float scale) {
    S().timeScale = std::max(scale, 0.0f);
}
std::int64_t Time::frameCount() {
    return S().frameCount;
}
int Time::targetFrameRate() {
    return S().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    S().targetFrameRate = fps;
}
float Time::maximumDeltaTime() {
    return S().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
    S().maximumDeltaTime = std::max(seconds, 0.0f);
}

void Time::Advance(double unscaledDelta) {
    State& s = S();
    // A negative step counts as 0 but still adds a frame.
    double step = std::max(unscaledDelta, 0.0);
    s.unscaledDeltaTime = step;
    s.unscaledTime += step;
    // The cap applies before the time scale and leaves the unscaled clock alone: a step of 1 with
    // a cap of 0.25 and a scale of 2 gives deltaTime 0.5 and unscaledDeltaTime 1.
    double scaledStep =
        s.maximumDeltaTime > 0 ? std::min(step, static_cast<double>(s.maximumDeltaTime)) : step;
    s.deltaTime = scaledStep * s.timeScale;
    s.time += s.deltaTime;
    ++s.frameCount;
}

// Restores the settings too: time scale, target frame rate and step limit.
void Time::Reset() {
    S() = State{};
}

} // namespace Platform::Engine
