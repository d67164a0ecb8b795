#pragma once
// A scripted run's pointer and key input, one event a line:
//   120 tap 540 960                  press at frame 120, release at frame 121
//   130 key escape                   key down at frame 130, up at 131
//   140 drag 800 900 200 900 20      press at (800, 900), move to (200, 900) over 20 frames, release
// Frames count from 0. Positions are reference pixels (1080 x 1920, origin top-left) mapped onto
// the screen as a fitting canvas scaler maps its reference. Blank lines and lines starting
// with '#' are skipped. Frames and drag lengths go up to MaxFrame (about three days at 60 frames
// a second) and positions up to MaxCoordinate either way, so no sum of them overflows.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine/Input.h"
#include "platform/Engine/Math.h"

namespace Platform::Input {

class InputScript {
public:
    static constexpr int MaxFrame = 1 << 24;
    static constexpr float MaxCoordinate = 1.0e6f;

    struct Event {
        enum class Kind { Tap, Key, Drag };
        int frame = 0;
        Kind kind = Kind::Tap;
        Engine::Vector2 from;
        Engine::Vector2 to;
        int frames = 1; // of a drag's movement
        Engine::Key key = Engine::Key::None;
    };

    // Parses a script; a malformed line is reported in error (with its number) and nullopt returned.
    static std::optional<InputScript> Parse(std::string_view text, std::string* error = nullptr);
    static std::optional<InputScript> Load(const std::string& path, std::string* error = nullptr);
    // The key named in a script ("escape", "space", "a", "f1", ...), or Key::None.
    static Engine::Key KeyByName(std::string_view name);

    // Reference pixels to screen pixels (origin bottom-left) for the current screen size.
    static Engine::Vector2 ToScreen(Engine::Vector2 reference,
                                    Engine::Vector2 referenceResolution = {1080, 1920});

    // Sets Input for this frame's part of every event. Call once per frame, before the update.
    void Apply(int frame) const;
    const std::vector<Event>& Events() const { return events_; }
    // The last frame any event touches.
    int LastFrame() const;

private:
    std::vector<Event> events_;
};

} // namespace Platform::Input
