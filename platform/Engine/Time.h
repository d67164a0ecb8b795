#pragma once
// Frame time, as the frame loop last advanced it. Scaled time stops when the time scale is 0.
#include <cstdint>

namespace Platform::Engine {

class Time {
public:
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale); // negative values are clamped to 0
    static std::int64_t frameCount();
    // Frames per second the app loop aims at; -1 means the platform default.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Longest step of scaled time in one frame; 0 (the default) means no limit.
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    // The frame loop's clock.
    static void Advance(double unscaledDelta);
    static void Reset();
};

} // namespace Platform::Engine
