#pragma once
// Builders of the UI pieces the Title scene and its templates are made of, in 1080 x 1920
// reference units.
#include <memory>
#include <string>

#include "platform/Engine/Math.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Render/Sprite.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"
#include "platform/UI/Text.h"

namespace Marrowfen::Stickwright::Scenes::TitleWidgets {

using Platform::Engine::Color;
using Platform::Engine::SceneObject;
using Platform::Engine::Vector2;

namespace Palette {
inline constexpr Color Cream = Color::FromBytes(253, 247, 234);
inline constexpr Color Ink = Color::FromBytes(74, 52, 34);
inline constexpr Color InkSoft = Color::FromBytes(128, 98, 70);
inline constexpr Color Shadow = Color::FromBytes(10, 22, 38, 150);
inline constexpr Color Wood = Color::FromBytes(214, 160, 92);
inline constexpr Color Accent = Color::FromBytes(229, 120, 31);
} // namespace Palette

// A UI object anchored at `anchor` (both corners), at `position` from it, of `size`.
SceneObject& Rect(const std::string& name, SceneObject& parent, Vector2 anchor, Vector2 position,
                  Vector2 size);
// A UI object filling its parent, inset by `inset` on every side.
SceneObject& Fill(const std::string& name, SceneObject& parent, float inset = 0);

// The sprite "<name>" as drawn whole, or nine-sliced with `border` texture pixels kept.
std::shared_ptr<const Platform::Render::Sprite> Sprite(const std::string& name);
std::shared_ptr<const Platform::Render::Sprite> SlicedSprite(const std::string& name, float border);

Platform::UI::Image& AddImage(SceneObject& object, const std::string& sprite, Color color = Color::White());
Platform::UI::Image& AddSlicedImage(SceneObject& object, const std::string& sprite, float border,
                                    Color color = Color::White());
Platform::UI::Text& AddText(SceneObject& object, const std::string& text, int fontSize, Color color,
                            bool bold = false,
                            Platform::UI::TextAnchor alignment = Platform::UI::TextAnchor::MiddleCenter);
// A text showing a localized term, kept up to date when the language changes.
Platform::UI::Text&
AddLocalizedText(SceneObject& object, const std::string& term, int fontSize, Color color, bool bold = false,
                 Platform::UI::TextAnchor alignment = Platform::UI::TextAnchor::MiddleCenter);
// The same text twice, the one behind it dark and shifted: reads on any background.
Platform::UI::Text& AddShadowedLocalizedText(SceneObject& object, const std::string& term, int fontSize,
                                             Color color, float shadowOffset);

// A wide orange button with an optional icon left of a localized label.
Platform::UI::Button& WideButton(const std::string& name, SceneObject& parent, Vector2 anchor,
                                 Vector2 position, Vector2 size, const std::string& term,
                                 const std::string& icon = {});
// A round button carrying one icon.
Platform::UI::Button& RoundButton(const std::string& name, SceneObject& parent, Vector2 anchor,
                                  Vector2 position, float diameter, const std::string& icon);
// A wooden matchstick of `length` units, turned by `degrees`, for the screens' decorations.
SceneObject& Matchstick(const std::string& name, SceneObject& parent, Vector2 position, float length,
                        float degrees);

} // namespace Marrowfen::Stickwright::Scenes::TitleWidgets
