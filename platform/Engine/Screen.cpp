/*
 * Keeps the screen's values in one function-local static record, built at the first call, which
 * the static getters and setters read and write directly. A change is seen at the next read, for
 * example when a UIRect takes its root size from here.
 */
#include "platform/Engine/Screen.h"

namespace Platform::Engine {

namespace {
struct State {
    int width = 1080;
    int height = 1920;
    Rect safeArea{0, 0, 1080, 1920};
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    int sleepTimeout = Screen::SystemSetting;
    float dpi = 160;
};
State& S() {
    static State state;
    return state;
}
} // namespace

int Screen::Width() {
    return S().width;
}
int Screen::Height() {
    return S().height;
}
void Screen::SetSize(int width, int height) {
    // A negative side is stored as 0, so SetSize(-5, 1920) gives 0 by 1920.
    S().width = width < 0 ? 0 : width;
    S().height = height < 0 ? 0 : height;
    // This overwrites an earlier inset, so SetSafeArea has to come after SetSize.
    S().safeArea = Rect(0, 0, static_cast<float>(S().width), static_cast<float>(S().height));
}
Rect Screen::SafeArea() {
    return S().safeArea;
}
void Screen::SetSafeArea(Rect area) {
    S().safeArea = area;
}
ScreenOrientation Screen::Orientation() {
    return S().orientation;
}
void Screen::SetOrientation(ScreenOrientation orientation) {
    S().orientation = orientation;
}
int Screen::SleepTimeout() {
    return S().sleepTimeout;
}
void Screen::SetSleepTimeout(int value) {
    S().sleepTimeout = value;
}
float Screen::Dpi() {
    return S().dpi;
}
void Screen::SetDpi(float dpi) {
    S().dpi = dpi;
}
void Screen::Reset() {
    S() = State{};
}

} // namespace Platform::Engine
