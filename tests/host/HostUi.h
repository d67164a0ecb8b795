#pragma once
// Small builders for the host's scene and templates: rectangles, fills, labels and buttons, laid
// out in canvas units of the 1080 x 1920 reference with the origin at the parent's top-left
// (the same frame the input scripts use, so a script taps what the code places).
#include <functional>
#include <string>

#include "platform/Engine/Math.h"
#include "platform/Engine/SceneObject.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"
#include "platform/UI/Text.h"

namespace VantelleHost {

using Platform::Engine::Color;
using Platform::Engine::SceneObject;
using Platform::Engine::Vector2;

// The colours the scripted runs check for. Every panel is a flat colour, so a check reads one
// pixel; the blocker and the tutorial's dim layer darken these by a known factor.
namespace Palette {
constexpr Color HomeBackground{0.86f, 0.80f, 0.62f, 1};
constexpr Color Hud{0.20f, 0.26f, 0.36f, 1};
constexpr Color Button{0.27f, 0.55f, 0.40f, 1};
constexpr Color DangerButton{0.70f, 0.30f, 0.25f, 1};
constexpr Color Details{0.30f, 0.45f, 0.70f, 1};
constexpr Color Notice{0.95f, 0.93f, 0.88f, 1};
constexpr Color Confirm{0.62f, 0.78f, 0.90f, 1};
constexpr Color Choice{0.90f, 0.85f, 0.95f, 1};
constexpr Color Tip{1.00f, 0.96f, 0.70f, 1};
constexpr Color Toast{0.15f, 0.15f, 0.15f, 1};
constexpr Color Quiet{0.80f, 0.92f, 0.80f, 1};
constexpr Color Shop{0.93f, 0.89f, 0.80f, 1};
constexpr Color ListScreen{0.25f, 0.25f, 0.30f, 1};
constexpr Color RowEven{0.95f, 0.95f, 0.95f, 1};
constexpr Color RowOdd{0.80f, 0.84f, 0.90f, 1};
constexpr Color Fragile{0.95f, 0.80f, 0.80f, 1};
constexpr Color Swatch{0.50f, 0.50f, 0.50f, 1};
constexpr Color Red{0.85f, 0.20f, 0.20f, 1};
constexpr Color Blue{0.20f, 0.35f, 0.85f, 1};
constexpr Color Ink{0.12f, 0.12f, 0.14f, 1};
constexpr Color Light{1, 1, 1, 1};
constexpr Color Gold{0.96f, 0.78f, 0.20f, 1};
constexpr Color Gem{0.40f, 0.80f, 0.95f, 1};
constexpr Color Energy{0.55f, 0.85f, 0.30f, 1};
constexpr Color BarBack{0.10f, 0.12f, 0.16f, 1};
constexpr Color Popover{0.98f, 0.98f, 0.92f, 1};
constexpr Color HostScene{0.13f, 0.17f, 0.25f, 1};
constexpr Color AwayScene{0.35f, 0.18f, 0.30f, 1};
} // namespace Palette

// A rectangle of `size` whose top-left corner sits at `topLeft` from the parent's top-left. Its
// pivot is that corner, or its centre when `centred` (where its position is what others aim at).
SceneObject& Place(const std::string& name, SceneObject& parent, Vector2 topLeft, Vector2 size,
                   bool centred = false);
// A rectangle stretched over its parent, inset by `inset` on every side.
SceneObject& Stretch(const std::string& name, SceneObject& parent, float inset = 0);

Platform::UI::Image& Fill(SceneObject& object, Color color);
Platform::UI::Text& Label(SceneObject& parent, const std::string& text, int fontSize, Color color,
                          Platform::UI::TextAnchor alignment = Platform::UI::TextAnchor::MiddleCenter,
                          bool bold = false);
// A filled button with a centred label; onClick, when given, is subscribed.
Platform::UI::Button& MakeButton(SceneObject& parent, const std::string& name, const std::string& label,
                                 Vector2 topLeft, Vector2 size, Color color = Palette::Button,
                                 std::function<void()> onClick = {});

// A line of the host's own log: "[host] <text>". The scripted runs read these.
void Note(const std::string& text);

} // namespace VantelleHost
