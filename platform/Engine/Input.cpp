/*
 * Keeps one shared set of key and pointer button flags, each input with a held flag and two edge
 * flags. Press and release calls write an edge only when the held flag really changes, and the
 * getters read the flags back. Edges pile up until EndFrame clears them, so it must run once per
 * frame, after the last reader.
 */
#include "platform/Engine/Input.h"

#include <array>

namespace Platform::Engine {

namespace {
constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
constexpr int kButtons = 3;
struct State {
    std::array<bool, kKeys> held{};
    std::array<bool, kKeys> down{};
    std::array<bool, kKeys> up{};
    std::array<bool, kButtons> buttonHeld{};
    std::array<bool, kButtons> buttonDown{};
    std::array<bool, kButtons> buttonUp{};
    Vector2 pointer;
};
State& S() {
    static State state;
    return state;
}
// A value at or past kKeys falls back to slot 0, that of Key::None, which keeps the index inside
// the arrays.
std::size_t K(Key key) {
    auto i = static_cast<std::size_t>(key);
    return i < kKeys ? i : 0;
}
bool ValidButton(int b) {
    return b >= 0 && b < kButtons;
}
} // namespace

bool Input::GetKeyDown(Key key) {
    return key != Key::None && S().down[K(key)];
}
bool Input::GetKey(Key key) {
    return key != Key::None && S().held[K(key)];
}
bool Input::GetKeyUp(Key key) {
    return key != Key::None && S().up[K(key)];
}
// Pointer buttons count too, so a click or touch also answers true.
bool Input::AnyKeyDown() {
    for (bool d : S().down)
        if (d)
            return true;
    for (bool d : S().buttonDown)
        if (d)
            return true;
    return false;
}

Vector2 Input::PointerPosition() {
    return S().pointer;
}
bool Input::GetPointerButtonDown(int button) {
    return ValidButton(button) && S().buttonDown[button];
}
bool Input::GetPointerButton(int button) {
    return ValidButton(button) && S().buttonHeld[button];
}
bool Input::GetPointerButtonUp(int button) {
    return ValidButton(button) && S().buttonUp[button];
}

void Input::PressKey(Key key) {
    if (key == Key::None || key == Key::Count)
        return;
    // A repeated press while held adds no second edge: press, EndFrame, press leaves down false
    // and held true.
    if (!S().held[K(key)])
        S().down[K(key)] = true;
    S().held[K(key)] = true;
}

void Input::ReleaseKey(Key key) {
    if (key == Key::None || key == Key::Count)
        return;
    // The down edge is left alone, so a press and release within one frame reports both edges with
    // held false.
    if (S().held[K(key)])
        S().up[K(key)] = true;
    S().held[K(key)] = false;
}

void Input::SetPointerPosition(Vector2 position) {
    S().pointer = position;
}

void Input::PressPointer(int button) {
    if (!ValidButton(button))
        return;
    if (!S().buttonHeld[button])
        S().buttonDown[button] = true;
    S().buttonHeld[button] = true;
}

void Input::ReleasePointer(int button) {
    if (!ValidButton(button))
        return;
    if (S().buttonHeld[button])
        S().buttonUp[button] = true;
    S().buttonHeld[button] = false;
}

void Input::EndFrame() {
    S().down.fill(false);
    S().up.fill(false);
    S().buttonDown.fill(false);
    S().buttonUp.fill(false);
}

void Input::Reset() {
    S() = State{};
}

} // namespace Platform::Engine
