/*
 * Creates UI objects under a given parent and attaches images, texts and buttons to them. Rect and
 * Fill make the objects, the Add functions put one graphic on an existing object, and the button
 * builders combine both. The returned references point to components owned by the scene objects,
 * not by the caller. Child graphics on buttons are kept out of raycasts, so the face stays the
 * part that takes the press.
 */
#include "game/Scenes/TitleWidgets.h"

#include "game/Scenes/BestFitText.h"
#include "platform/Localization/LocalizedTextBinding.h"

namespace Marrowfen::Stickwright::Scenes::TitleWidgets {

using Platform::Engine::Ref;
using namespace Platform;

SceneObject& Rect(const std::string& name, SceneObject& parent, Vector2 anchor, Vector2 position,
                  Vector2 size) {
    SceneObject& o = SceneObject::CreateUI(name, &parent);
    auto* r = o.GetUIRect();
    // With both anchors at one point, the size delta below is the object's full size and does not
    // follow the parent's.
    r->SetAnchors(anchor, anchor);
    r->SetAnchoredPosition(position);
    r->SetSizeDelta(size);
    return o;
}

SceneObject& Fill(const std::string& name, SceneObject& parent, float inset) {
    SceneObject& o = SceneObject::CreateUI(name, &parent);
    auto* r = o.GetUIRect();
    r->SetAnchors({0, 0}, {1, 1});
    r->SetAnchoredPosition({0, 0});
    // With stretched anchors the size delta is added to the parent's size: inset 4 in a 30 unit
    // parent gives 30 - 8 = 22. A negative inset makes the object larger than its parent.
    r->SetSizeDelta({-2 * inset, -2 * inset});
    return o;
}

std::shared_ptr<const Render::Sprite> Sprite(const std::string& name) {
    return Render::Sprite::Load(name);
}

std::shared_ptr<const Render::Sprite> SlicedSprite(const std::string& name, float border) {
    // The sprite's rectangle must span the whole texture, so the size is read from the file first.
    const Vector2 size = Render::Sprite::TextureFileSize(name);
    return Render::Sprite::Create(name, {0, 0, size.x, size.y}, {0.5f, 0.5f}, 100,
                                  Render::SpriteBorder{border, border, border, border});
}

UI::Image& AddImage(SceneObject& object, const std::string& sprite, Color color) {
    auto& image = object.AddComponent<UI::Image>();
    image.sprite = Sprite(sprite);
    image.color = color;
    return image;
}

UI::Image& AddSlicedImage(SceneObject& object, const std::string& sprite, float border, Color color) {
    auto& image = object.AddComponent<UI::Image>();
    image.sprite = SlicedSprite(sprite, border);
    // The border is stored in the sprite, but the image has to be of the sliced type to stretch by
    // it.
    image.type = UI::Image::Type::Sliced;
    image.color = color;
    return image;
}

UI::Text& AddText(SceneObject& object, const std::string& text, int fontSize, Color color, bool bold,
                  UI::TextAnchor alignment) {
    auto& label = object.AddComponent<UI::Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = color;
    label.bold = bold;
    label.alignment = alignment;
    // A label lying on a button must not take the pointer from the face beneath it.
    label.raycastTarget = false;
    // Every language's text, and the longest number, keep inside the label's box.
    object.AddComponent<BestFitText>().maxSize = fontSize;
    return label;
}

UI::Text& AddLocalizedText(SceneObject& object, const std::string& term, int fontSize, Color color, bool bold,
                           UI::TextAnchor alignment) {
    // The term itself is the initial text, shown until the binding delivers another.
    auto& label = AddText(object, term, fontSize, color, bold, alignment);
    auto& binding = object.AddComponent<Localization::LocalizedTextBinding>();
    // The sink may outlive the label, so it holds a Ref and tests it on each call instead of
    // keeping a plain reference.
    Ref<UI::Text> target(label);
    binding.SetSink([target](const std::string& text) {
        if (target)
            target->SetText(text);
    });
    // Set after the sink, so that a text delivered during this call already has somewhere to go.
    binding.SetTerm(term);
    return label;
}

UI::Text& AddShadowedLocalizedText(SceneObject& object, const std::string& term, int fontSize, Color color,
                                   float shadowOffset) {
    // The shadow is created before the face to lie behind it. An offset of 6 moves it 3 right and
    // 6 down. Each copy has its own binding, so both follow the language, but the caller gets only
    // the face's label.
    SceneObject& shadow = Fill("Shadow", object);
    shadow.GetUIRect()->SetAnchoredPosition({shadowOffset * 0.5f, -shadowOffset});
    AddLocalizedText(shadow, term, fontSize, Palette::Shadow, true);
    SceneObject& face = Fill("Face", object);
    return AddLocalizedText(face, term, fontSize, color, true);
}

UI::Button& WideButton(const std::string& name, SceneObject& parent, Vector2 anchor, Vector2 position,
                       Vector2 size, const std::string& term, const std::string& icon) {
    SceneObject& o = Rect(name, parent, anchor, position, size);
    auto& face = AddSlicedImage(o, "button", 56);
    auto& button = o.AddComponent<UI::Button>();
    button.targetGraphic = Ref<UI::Graphic>(face);
    // All proportions follow the height. At 160 high, the icon is 80 wide and centred 99.2 from
    // the left edge, so it ends at 139.2 and the label starts at 152; without an icon the label
    // starts at 48. The font size, 57.6, is cut to 57.
    const float iconSize = size.y * 0.5f;
    // The label keeps to the face right of the icon, clear of the button's rounded ends.
    float labelLeft = size.y * 0.3f;
    if (!icon.empty()) {
        SceneObject& glyph =
            Rect("Icon", o, {0.5f, 0.5f}, {-size.x * 0.5f + size.y * 0.62f, 4}, {iconSize, iconSize});
        AddImage(glyph, icon).raycastTarget = false;
        labelLeft = size.y * 0.95f;
    }
    SceneObject& label = Fill("Label", o);
    // Both vertical offsets are 4, which lifts the label without changing its height.
    label.GetUIRect()->SetOffsetMin({labelLeft, 4});
    label.GetUIRect()->SetOffsetMax({-size.y * 0.3f, 4});
    AddLocalizedText(label, term, static_cast<int>(size.y * 0.36f), Palette::Cream, true);
    return button;
}

UI::Button& RoundButton(const std::string& name, SceneObject& parent, Vector2 anchor, Vector2 position,
                        float diameter, const std::string& icon) {
    SceneObject& o = Rect(name, parent, anchor, position, {diameter, diameter});
    auto& face = AddImage(o, "button_round");
    auto& button = o.AddComponent<UI::Button>();
    button.targetGraphic = Ref<UI::Graphic>(face);
    // The icon takes 55 percent of the diameter, 55 units on a button of 100, and sits 3 above the
    // centre.
    SceneObject& glyph = Rect("Icon", o, {0.5f, 0.5f}, {0, 3}, {diameter * 0.55f, diameter * 0.55f});
    AddImage(glyph, icon).raycastTarget = false;
    return button;
}

SceneObject& Matchstick(const std::string& name, SceneObject& parent, Vector2 position, float length,
                        float degrees) {
    // The thickness keeps the ratio 40 to 488, so a length of 244 gives 20.
    SceneObject& o = Rect(name, parent, {0.5f, 0.5f}, position, {length, length * 40.0f / 488.0f});
    o.GetTransform().SetLocalEulerAngles({0, 0, degrees});
    AddImage(o, "matchstick").raycastTarget = false;
    return o;
}

} // namespace Marrowfen::Stickwright::Scenes::TitleWidgets
