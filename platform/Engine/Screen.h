#pragma once
// The screen: size in pixels, safe area, orientation and sleep time-out. The presentation layer
// sets them from the window; headless runs and tests set them directly.
#include "platform/Engine/Math.h"

namespace Platform::Engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static int Width();
    static int Height();
    // Also resets the safe area to the whole screen.
    static void SetSize(int width, int height);
    static Rect SafeArea();
    static void SetSafeArea(Rect area);
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);
    static int SleepTimeout();
    static void SetSleepTimeout(int value);
    static float Dpi();
    static void SetDpi(float dpi);

    // 1080x1920 portrait, safe area the whole screen.
    static void Reset();
};

} // namespace Platform::Engine
