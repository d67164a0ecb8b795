/*
 * Drains SDL's event queue and passes each event of interest on to the engine's global input and
 * screen state. SDL's key and button codes are translated first, and a code with no counterpart is
 * dropped. Pointer positions are flipped to a bottom-left origin using the current screen height,
 * so a size change affects the pointer events that follow it in the same drain.
 */
#include "platform/Render/SdlEventPump.h"

#include <SDL.h>

#include "platform/Engine/Input.h"
#include "platform/Engine/Screen.h"

namespace Platform::Render {

namespace {

using Engine::Key;

// Letters, digits and function keys are mapped by offset: SDLK_c is SDLK_a + 2, so it becomes
// Key::A + 2. This needs those runs of Key to stay contiguous and in the same order as SDL's.
Key Translate(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_BACKQUOTE:
        return Key::Backquote;
    case SDLK_RETURN:
        return Key::Return;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_INSERT:
        return Key::Insert;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_PAGEUP:
        return Key::PageUp;
    case SDLK_PAGEDOWN:
        return Key::PageDown;
    case SDLK_MINUS:
        return Key::Minus;
    case SDLK_PLUS:
        return Key::Plus;
    case SDLK_EQUALS:
        return Key::Equals;
    case SDLK_KP_MINUS:
        return Key::KeypadMinus;
    case SDLK_KP_PLUS:
        return Key::KeypadPlus;
    case SDLK_KP_ENTER:
        return Key::KeypadEnter;
    case SDLK_UP:
        return Key::UpArrow;
    case SDLK_DOWN:
        return Key::DownArrow;
    case SDLK_LEFT:
        return Key::LeftArrow;
    case SDLK_RIGHT:
        return Key::RightArrow;
    case SDLK_LSHIFT:
        return Key::LeftShift;
    case SDLK_RSHIFT:
        return Key::RightShift;
    case SDLK_LCTRL:
        return Key::LeftControl;
    case SDLK_RCTRL:
        return Key::RightControl;
    case SDLK_LALT:
        return Key::LeftAlt;
    case SDLK_RALT:
        return Key::RightAlt;
    default:
        return Key::None;
    }
}

// SDL numbers the buttons left, middle, right from 1; here right is 1 and middle is 2. Other
// buttons give -1, which Pump ignores.
int Button(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

// SDL counts rows down from the top. The half puts y in the middle of its pixel row: on a screen
// 600 high, row 0 becomes 599.5 and row 599 becomes 0.5.
void SetPointer(int x, int y) {
    Engine::Input::SetPointerPosition(
        {static_cast<float>(x), static_cast<float>(Engine::Screen::Height() - 1 - y) + 0.5f});
}

} // namespace

bool SdlEventPump::Pump() {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
        case SDL_QUIT:
            // The loop goes on, so events queued behind the close request are still handled. Only
            // the call that meets the request returns false.
            open = false;
            break;
        case SDL_MOUSEMOTION:
            SetPointer(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // The position goes first, so that the press or release happens where this event
            // occurred and not at the last motion.
            SetPointer(e.button.x, e.button.y);
            int b = Button(e.button.button);
            if (b < 0)
                break;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                Engine::Input::PressPointer(b);
            else
                Engine::Input::ReleasePointer(b);
            break;
        }
        case SDL_KEYDOWN:
            // SDL repeats key-down events while a key is held; only the first counts as a press.
            if (e.key.repeat == 0)
                if (Key k = Translate(e.key.keysym.sym); k != Key::None)
                    Engine::Input::PressKey(k);
            break;
        case SDL_KEYUP:
            if (Key k = Translate(e.key.keysym.sym); k != Key::None)
                Engine::Input::ReleaseKey(k);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                Engine::Screen::SetSize(e.window.data1, e.window.data2);
            break;
        default:
            break;
        }
    }
    return open;
}

} // namespace Platform::Render
