/*
 * Builds UI objects under a given parent by code. Place and Stretch create the object and set its
 * rectangle, and the other builders add components to such objects: a button is a centred Place
 * with a fill, the button component and a stretched label. The references returned let the caller
 * adjust the result further.
 */
#include "tests/host/HostUi.h"

#include "platform/Core/Log.h"
#include "platform/Engine/UIRect.h"

namespace VantelleHost {

using Platform::Engine::UIRect;

// Both anchors sit at the parent's top-left, where y grows upwards, so downward distances are
// negated. The pivot choice moves the anchored position but not the rectangle: topLeft (100, 200)
// with size (300, 80) gives (100, -200) by the corner and (250, -240) by the centre.
SceneObject& Place(const std::string& name, SceneObject& parent, Vector2 topLeft, Vector2 size, bool centred) {
    SceneObject& object = SceneObject::CreateUI(name, &parent);
    UIRect& rect = *object.GetUIRect();
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot(centred ? Vector2{0.5f, 0.5f} : Vector2{0, 1});
    rect.SetAnchoredPosition(centred ? Vector2{topLeft.x + size.x / 2, -topLeft.y - size.y / 2}
                                     : Vector2{topLeft.x, -topLeft.y});
    rect.SetSizeDelta(size);
    return object;
}

SceneObject& Stretch(const std::string& name, SceneObject& parent, float inset) {
    SceneObject& object = SceneObject::CreateUI(name, &parent);
    UIRect& rect = *object.GetUIRect();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({inset, inset});
    // The maximum offset is measured from the parent's top-right corner, so it must be negative to
    // move inwards.
    rect.SetOffsetMax({-inset, -inset});
    return object;
}

Platform::UI::Image& Fill(SceneObject& object, Color color) {
    auto& image = object.AddComponent<Platform::UI::Image>();
    image.color = color;
    return image;
}

Platform::UI::Text& Label(SceneObject& parent, const std::string& text, int fontSize, Color color,
                          Platform::UI::TextAnchor alignment, bool bold) {
    SceneObject& object = Stretch("Label", parent);
    auto& label = object.AddComponent<Platform::UI::Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    label.bold = bold;
    // Keeps the text out of hit testing, so a tap on a caption is left to the button beneath it.
    label.raycastTarget = false;
    return label;
}

Platform::UI::Button& MakeButton(SceneObject& parent, const std::string& name, const std::string& label,
                                 Vector2 topLeft, Vector2 size, Color color, std::function<void()> onClick) {
    SceneObject& object = Place(name, parent, topLeft, size, true);
    Fill(object, color);
    auto& button = object.AddComponent<Platform::UI::Button>();
    Label(object, label, 44, Palette::Light, Platform::UI::TextAnchor::MiddleCenter, true);
    // An empty function is not subscribed, as calling one would throw.
    if (onClick)
        button.onClick.Subscribe(std::move(onClick));
    return button;
}

void Note(const std::string& text) {
    Platform::Log::Info("[host] " + text);
}

} // namespace VantelleHost
