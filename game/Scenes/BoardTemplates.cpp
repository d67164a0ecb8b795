/*
 * Builds the board's objects in code: each factory pairs a template name with a function that
 * fills a given root object with components and children. The three stick templates share
 * BuildStick and differ in picture, drawing order, glow and length. The hand icon and the message
 * are UI objects, so their builders work on the root's UI rectangle and pass a closing true.
 * Register hands all six to the resources.
 */
#include "game/Scenes/BoardTemplates.h"

#include "game/Code/Features/Grid/CellView.h"
#include "game/Code/Features/Grid/MatchstickView.h"
#include "game/Scenes/BestFitText.h"
#include "platform/Engine/Resources.h"
#include "platform/Localization/LocalizedTextBinding.h"
#include "platform/Render/Sprite.h"
#include "platform/Render/SpriteRenderer.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Image.h"
#include "platform/UI/LayoutElement.h"
#include "platform/UI/Text.h"

namespace Marrowfen::Stickwright::Scenes {

using Platform::Engine::Color;
using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using Platform::Engine::Template;
using Platform::Engine::Vector3;
namespace Render = Platform::Render;
namespace UI = Platform::UI;

namespace {

// Sprites are drawn one unit per texture pixel, like the reference screen.
std::shared_ptr<const Render::Sprite> Sprite(const char* name) {
    return Render::Sprite::Load(name, 1);
}

Render::SpriteRenderer& AddSprite(SceneObject& object, const char* sprite, int order,
                                  Color color = Color::White()) {
    auto& renderer = object.AddComponent<Render::SpriteRenderer>();
    renderer.sprite = Sprite(sprite);
    renderer.sortingOrder = order;
    renderer.color = color;
    return renderer;
}

// A stick whose sprite child starts at the object's origin (the view sizes it) and carries the
// selection glow, or one centred on the origin at a fixed length.
void BuildStick(SceneObject& root, const char* sprite, int order, bool selectable, float centredLength) {
    auto& view = root.AddComponent<Features::Grid::MatchstickView>();
    // Keep the sprite as the root's first child: SolutionFit looks for a stick's renderer on child
    // 0.
    SceneObject& body = SceneObject::Create("Sprite", &root);
    AddSprite(body, sprite, order);
    if (centredLength > 0) {
        // At one unit per pixel the file's width is also the sprite's unscaled length. A picture
        // 208 pixels wide asked for at 104 gets s = 0.5, and using s for the height too keeps its
        // shape.
        const float s = centredLength / Render::Sprite::TextureFileSize(sprite).x;
        body.GetTransform().SetLocalScale({s, s, 1});
    }
    if (selectable) {
        // A child of the sprite, not of the root, so the glow follows the scale given to the
        // sprite. Its order of 1 puts it over a placeholder (0) and under the stick itself (2),
        // and it starts hidden.
        SceneObject& glow = SceneObject::Create("Selection", &body);
        AddSprite(glow, "selection", BoardTemplates::SelectionOrder);
        glow.SetActive(false);
        view.selection = Ref<SceneObject>(glow);
    }
}

} // namespace

Template BoardTemplates::Match() {
    return {MatchName, [](SceneObject& root) { BuildStick(root, "matchstick", StickOrder, true, 0); }};
}

Template BoardTemplates::Place() {
    // Not selectable, so no glow is made and the view's selection reference stays unset.
    return {PlaceName, [](SceneObject& root) { BuildStick(root, "placeholder", PlaceOrder, false, 0); }};
}

Template BoardTemplates::TriangleMatch() {
    // On the lattice edge of 112.5 a stick of 104 leaves 8.5 units free, 4.25 at each end.
    return {TriangleMatchName,
            [](SceneObject& root) { BuildStick(root, "matchstick", StickOrder, true, TriangleStickLength); }};
}

Template BoardTemplates::TriangleCell() {
    return {TriangleCellName, [](SceneObject& root) {
                root.AddComponent<Features::Grid::CellView>();
                SceneObject& shape = SceneObject::Create("Triangle", &root);
                // White at 0.3 alpha keeps the picture's own colours but lets the background
                // through; order -10 puts the cell behind placeholders and sticks.
                AddSprite(shape, "triangle_cell", CellOrder, Color(1, 1, 1, 0.3f));
                // 112.5 is the full lattice edge, not the shortened stick length, so the cell's
                // picture spans the whole edge. A file 225 pixels wide would get a scale of 0.5.
                const float s = 112.5f / Render::Sprite::TextureFileSize("triangle_cell").x;
                shape.GetTransform().SetLocalScale({s, s, 1});
            }};
}

Template BoardTemplates::HandStick() {
    return {HandStickName,
            [](SceneObject& root) {
                root.GetUIRect()->SetSizeDelta({92, 92});
                auto& image = root.AddComponent<UI::Image>();
                // Loaded without the one-unit-per-pixel setting used for the world sprites, as the
                // rectangle decides the size here. With preserveAspect a picture that isn't square
                // is fitted inside the 92 units instead of stretched.
                image.sprite = Render::Sprite::Load("hand_stick");
                image.preserveAspect = true;
                // The icon takes no taps itself, so they go to whatever lies under it.
                image.raycastTarget = false;
                auto& layout = root.AddComponent<UI::LayoutElement>();
                // Same figures as the rectangle above, for a parent that lays its children out by
                // preferred size. Change them together.
                layout.preferredWidth = 92;
                layout.preferredHeight = 92;
            },
            true};
}

// A world-space text; the board shows its copies at a scale of 12 and pops them to 1.8 times
// that. At the peak its box is narrower than the narrowest view the camera keeps (1080 units),
// and two lines high: a longer message wraps, and one that needs more takes a smaller size.
Template BoardTemplates::FloatingMessage() {
    return {FloatingMessageName,
            [](SceneObject& root) {
                root.AddComponent<UI::Canvas>().renderMode = UI::Canvas::RenderMode::WorldSpace;
                // At the scale of 12 the box is 528 by 120 units; at the peak of 21.6 it is about
                // 950 by 216, still inside 1080.
                root.GetUIRect()->SetSizeDelta({FloatingMessageWidth, FloatingMessageHeight});
                auto& text = root.AddComponent<UI::Text>();
                text.fontSize = 4;
                text.bold = true;
                text.alignment = UI::TextAnchor::MiddleCenter;
                text.horizontalOverflow = UI::Text::HorizontalOverflow::Wrap;
                text.verticalOverflow = UI::Text::VerticalOverflow::Overflow;
                auto& fit = root.AddComponent<BestFitText>();
                // Size 4 shows as 48 units at the scale of 12, and the smallest, 2, as 24.
                fit.maxSize = 4;
                fit.minSize = 2;
                text.color = Color::FromBytes(255, 198, 96);
                text.raycastTarget = false;
                auto& binding = root.AddComponent<Platform::Localization::LocalizedTextBinding>();
                Ref<UI::Text> target(text);
                // The sink keeps a Ref and tests it on each call, so a value that arrives after
                // the text is gone is dropped.
                binding.SetSink([target](const std::string& value) {
                    if (target)
                        target->SetText(value);
                });
            },
            true};
}

void BoardTemplates::Register() {
    // The list's elements are const, so the loop takes a copy of each and moves that copy on. A
    // new template must be added here to be found by name.
    for (Template t : {Match(), Place(), TriangleMatch(), TriangleCell(), HandStick(), FloatingMessage()})
        Platform::Engine::Resources::RegisterTemplate(std::move(t));
}

} // namespace Marrowfen::Stickwright::Scenes
