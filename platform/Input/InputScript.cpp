/*
 * Parses a text script into a list of events and replays them into Engine::Input by frame number.
 * Parse checks every line and gives up at the first bad one, so a returned script holds only
 * events within the limits. Apply keeps no state of its own: it works out each event's step from
 * the frame it is given, so frames must be applied one by one, without gaps, for presses to be
 * matched by their releases.
 */
#include "platform/Input/InputScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "platform/Core/TextFiles.h"
#include "platform/Engine/Screen.h"

namespace Platform::Input {

using Engine::Key;
using Engine::Vector2;

// Ignores case. Tries the fixed names first, then letters, digits and function keys by offset,
// which needs those Key members to be consecutive: "c" is Key::A + 2 and "f12" is Key::F1 + 11.
// "f0" and "f13" give None.
Key InputScript::KeyByName(std::string_view name) {
    std::string n(name);
    // Takes an unsigned char because std::tolower is undefined for negative values other than EOF.
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
    struct Named {
        const char* name;
        Key key;
    };
    static const Named named[] = {
        {"escape", Key::Escape},       {"back", Key::Escape},      {"return", Key::Return},
        {"enter", Key::Return},        {"space", Key::Space},      {"tab", Key::Tab},
        {"backspace", Key::Backspace}, {"up", Key::UpArrow},       {"down", Key::DownArrow},
        {"left", Key::LeftArrow},      {"right", Key::RightArrow}, {"backquote", Key::Backquote},
    };
    for (const auto& k : named)
        if (n == k.name)
            return k.key;
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z')
        return static_cast<Key>(static_cast<int>(Key::A) + (n[0] - 'a'));
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (n[0] - '0'));
    if (n.size() >= 2 && n[0] == 'f') {
        int f = std::atoi(n.c_str() + 1);
        if (f >= 1 && f <= 12)
            return static_cast<Key>(static_cast<int>(Key::F1) + f - 1);
    }
    return Key::None;
}

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string* error) {
    InputScript script;
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    // Captures by reference, so the message carries the number and text of the line being read at
    // the time of the failure.
    auto fail = [&](const std::string& why) -> std::optional<InputScript> {
        if (error)
            *error = "line " + std::to_string(number) + ": " + why + ": " + line;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        Event e;
        std::string kind;
        // No leading number means a blank line, a comment or a mistake; the line is read again
        // from its start to tell which.
        if (!(words >> e.frame)) {
            std::string first;
            std::istringstream again(line);
            if (!(again >> first) || first[0] == '#')
                continue;
            return fail("expected a frame number");
        }
        // Bounding the frame here and the drag length below keeps the sum in LastFrame at or below
        // 2 * 16777216 + 1, well within int.
        if (e.frame < 0 || e.frame > MaxFrame || !(words >> kind))
            return fail("expected a frame from 0 to " + std::to_string(MaxFrame) + " and an action");
        if (kind == "tap") {
            e.kind = Event::Kind::Tap;
            if (!(words >> e.from.x >> e.from.y))
                return fail("tap needs x y");
            e.to = e.from;
        } else if (kind == "key") {
            e.kind = Event::Kind::Key;
            std::string name;
            if (!(words >> name) || (e.key = KeyByName(name)) == Key::None)
                return fail("unknown key");
        } else if (kind == "drag") {
            e.kind = Event::Kind::Drag;
            if (!(words >> e.from.x >> e.from.y >> e.to.x >> e.to.y >> e.frames) || e.frames < 1 ||
                e.frames > MaxFrame)
                return fail("drag needs x0 y0 x1 y1 frames (frames from 1 to " + std::to_string(MaxFrame) +
                            ")");
        } else {
            return fail("unknown action");
        }
        std::string extra;
        // Text after the last argument is accepted only as a comment starting with '#'.
        if (words >> extra && extra[0] != '#')
            return fail("unexpected text");
        auto onScreen = [](Vector2 p) {
            // The finite test also rejects NaN and infinity.
            return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) <= MaxCoordinate &&
                   std::fabs(p.y) <= MaxCoordinate;
        };
        if (!onScreen(e.from) || !onScreen(e.to))
            return fail("a position past " + std::to_string(static_cast<int>(MaxCoordinate)) +
                        " reference pixels");
        script.events_.push_back(e);
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string* error) {
    std::string reason;
    auto text = TextFiles::Read(path, &reason);
    if (!text) {
        if (error)
            *error = "cannot read " + path + ": " + reason;
        return std::nullopt;
    }
    return Parse(*text, error);
}

// The smaller ratio makes the whole reference fit, the spare space is split evenly, and y is
// flipped. On a 1080 x 2400 screen the scale is min(1, 1.25) = 1 and offY is 240, so reference (0,
// 0) becomes (0, 2160).
Vector2 InputScript::ToScreen(Vector2 reference, Vector2 resolution) {
    float w = static_cast<float>(Engine::Screen::Width());
    float h = static_cast<float>(Engine::Screen::Height());
    float scale = std::min(w / resolution.x, h / resolution.y);
    float offX = (w - resolution.x * scale) / 2;
    float offY = (h - resolution.y * scale) / 2;
    return {offX + reference.x * scale, h - (offY + reference.y * scale)};
}

// Counts the release frame: a tap at 120 ends at 121, and a drag at 140 over 20 frames ends at
// 161. An empty script gives -1.
int InputScript::LastFrame() const {
    int last = -1;
    for (const Event& e : events_)
        last = std::max(last, e.frame + (e.kind == Event::Kind::Drag ? e.frames + 1 : 1));
    return last;
}

void InputScript::Apply(int frame) const {
    for (const Event& e : events_) {
        // Negative before the event starts, which matches no case below.
        int t = frame - e.frame;
        switch (e.kind) {
        case Event::Kind::Tap:
            if (t == 0) {
                Engine::Input::SetPointerPosition(ToScreen(e.from));
                Engine::Input::PressPointer(0);
            } else if (t == 1) {
                Engine::Input::ReleasePointer(0);
            }
            break;
        case Event::Kind::Key:
            if (t == 0)
                Engine::Input::PressKey(e.key);
            else if (t == 1)
                Engine::Input::ReleaseKey(e.key);
            break;
        case Event::Kind::Drag:
            if (t == 0) {
                Engine::Input::SetPointerPosition(ToScreen(e.from));
                Engine::Input::PressPointer(0);
            } else if (t >= 1 && t <= e.frames) {
                // Reaches exactly 1 at t == frames, so the pointer arrives one frame before the
                // release. For a drag from x 800 to 200 over 20 frames, t = 5 gives 0.25 and x =
                // 650.
                float k = static_cast<float>(t) / static_cast<float>(e.frames);
                Engine::Input::SetPointerPosition(ToScreen(Vector2::Lerp(e.from, e.to, k)));
            } else if (t == e.frames + 1) {
                Engine::Input::ReleasePointer(0);
            }
            break;
        }
    }
}

} // namespace Platform::Input
