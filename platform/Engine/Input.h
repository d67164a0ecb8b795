#pragma once
// Input state for one frame: keys and pointer buttons that went down or up this frame, those
// held, and the pointer position in screen pixels (origin bottom-left). The presentation layer and
// tests set it; the frame loop clears the edges at the end of each frame. Escape is "back".
#include "platform/Engine/Math.h"

namespace Platform::Engine {

enum class Key {
    None,
    Escape,
    Backquote,
    Return,
    Backspace,
    Tab,
    Space,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    Minus,
    Plus,
    Equals,
    KeypadMinus,
    KeypadPlus,
    KeypadEnter,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

class Input {
public:
    static bool GetKeyDown(Key key); // went down this frame
    static bool GetKey(Key key);     // held
    static bool GetKeyUp(Key key);   // went up this frame
    static bool AnyKeyDown();

    // Buttons: 0 left (and touch), 1 right, 2 middle.
    static Vector2 PointerPosition();
    static bool GetPointerButtonDown(int button);
    static bool GetPointerButton(int button);
    static bool GetPointerButtonUp(int button);

    // Setters for the presentation layer and tests.
    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    static void SetKeyDown(Key key) { PressKey(key); }
    static void SetPointerPosition(Vector2 position);
    static void PressPointer(int button);
    static void ReleasePointer(int button);

    // Clears this frame's edges (down and up), keeping what is held.
    static void EndFrame();
    static void Reset();
};

} // namespace Platform::Engine
