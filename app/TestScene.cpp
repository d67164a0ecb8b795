/*
 * Builds the fallback scene out of a world part, the camera and the matchstick, and a canvas part,
 * a panel that holds two texts and a button. RegisterTestScene only hands Build to the scene
 * manager under TestSceneName. Inside Build each UI object is made after its parent, because Rect
 * needs the parent to attach to.
 */
#include "app/TestScene.h"

#include "platform/Core/Log.h"
#include "platform/Engine/SceneManager.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Render/Camera.h"
#include "platform/Render/SpriteRenderer.h"
#include "platform/UI/Button.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/CanvasScaler.h"
#include "platform/UI/Image.h"
#include "platform/UI/Text.h"

namespace Stickwright::App {

using namespace Platform;
using Engine::Color;
using Engine::SceneObject;

namespace {

// Both anchors sit on one point of the parent, so size is the rectangle's real size and position
// its offset from that point. The title, with anchor {0.5, 1} and position {0, -140}, hangs 140
// units below the middle of the panel's top edge.
SceneObject& Rect(const char* name, SceneObject& parent, Engine::Vector2 anchor, Engine::Vector2 position,
                  Engine::Vector2 size) {
    SceneObject& o = SceneObject::CreateUI(name, &parent);
    auto* r = o.GetUIRect();
    r->SetAnchors(anchor, anchor);
    r->SetAnchoredPosition(position);
    r->SetSizeDelta(size);
    return o;
}

void Build(Engine::Scene&) {
    SceneObject& cameraObject = SceneObject::Create("Main Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Render::Camera>();
    camera.orthographicSize = 9.6f;
    camera.backgroundColor = Color::FromBytes(32, 44, 64);

    SceneObject& stick = SceneObject::Create("Matchstick");
    // Placed below the centre of the view, while the panel is shifted up by 250, to keep the stick
    // from being covered.
    stick.GetTransform().SetPosition({0, -5, 0});
    stick.GetTransform().SetEulerAngles({0, 0, 20});
    stick.AddComponent<Render::SpriteRenderer>().sprite = Render::Sprite::Load("matchstick", 100);

    SceneObject& canvasObject = SceneObject::CreateUI("Canvas");
    canvasObject.AddComponent<UI::Canvas>();
    canvasObject.AddComponent<UI::CanvasScaler>();

    SceneObject& panel = Rect("Panel", canvasObject, {0.5f, 0.5f}, {0, 250}, {860, 700});
    auto& panelImage = panel.AddComponent<UI::Image>();
    panelImage.color = Color::FromBytes(236, 226, 200);

    SceneObject& title = Rect("Title", panel, {0.5f, 1}, {0, -140}, {800, 160});
    auto& text = title.AddComponent<UI::Text>();
    text.SetText("Stickwright");
    text.fontSize = 110;
    text.bold = true;
    text.alignment = UI::TextAnchor::MiddleCenter;
    text.color = Color::FromBytes(120, 60, 20);

    SceneObject& subtitle = Rect("Subtitle", panel, {0.5f, 1}, {0, -270}, {800, 80});
    auto& sub = subtitle.AddComponent<UI::Text>();
    sub.SetText("move a <color=#d04020><b>match</b></color>, make the shape");
    sub.fontSize = 44;
    sub.alignment = UI::TextAnchor::MiddleCenter;
    sub.color = Color::FromBytes(60, 50, 40);

    SceneObject& button = Rect("PlayButton", panel, {0.5f, 0}, {0, 160}, {420, 150});
    auto& buttonImage = button.AddComponent<UI::Image>();
    buttonImage.color = Color::FromBytes(70, 150, 90);
    // The handler captures nothing, so it depends on no object's lifetime. Its log line lets a
    // scripted tap be checked in a run without a window.
    button.AddComponent<UI::Button>().onClick.Subscribe(
        [] { Log::Info("[stickwright] test button clicked"); });
    SceneObject& label = SceneObject::CreateUI("Label", &button);
    // Anchors on opposite corners with no extra size stretch the label over the whole button, 420
    // x 150 here, and keep it fitting if the button changes.
    label.GetUIRect()->SetAnchors({0, 0}, {1, 1});
    label.GetUIRect()->SetSizeDelta({0, 0});
    auto& labelText = label.AddComponent<UI::Text>();
    labelText.SetText("Play");
    labelText.fontSize = 64;
    labelText.bold = true;
    labelText.alignment = UI::TextAnchor::MiddleCenter;
    // Takes the text out of pointer hit tests, so a tap on the word reaches the button's own image
    // beneath it.
    labelText.raycastTarget = false;
}

} // namespace

void RegisterTestScene() {
    Engine::SceneManager::RegisterScene(TestSceneName, Build);
}

} // namespace Stickwright::App
