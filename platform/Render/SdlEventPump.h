#pragma once
// Turns the window's SDL events into Input and Screen state: the mouse (or a touch, which SDL
// reports as the mouse) is pointer 0, its right button button 1; keys map to Key, Escape is the
// back key; a resize sets the screen size.
namespace Platform::Render {

class SdlEventPump {
public:
    // Handles every pending event. False once the window has been asked to close.
    static bool Pump();
};

} // namespace Platform::Render
