// One offscreen frame of a busy screen: 600 world sprites and 200 UI texts over a fitted canvas.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/Core/Log.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Screen.h"
#include "platform/Render/Camera.h"
#include "platform/Render/OffscreenRenderer.h"
#include "platform/Render/SpriteRenderer.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/CanvasScaler.h"
#include "platform/UI/Text.h"
#include "platform/UI/UIRenderer.h"

using namespace Platform;

// Only the loop near the end is timed; the scene is built once per call. The benchmark library may
// call this function several times while it settles on an iteration count, so the engine is reset
// before building as well as afterwards.
static void BM_OffscreenFrame600Sprites200Texts(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Engine::ResetForTests();
    Engine::Screen::SetSize(540, 960);
    auto renderer = Render::OffscreenRenderer::Create(540, 960);

    auto& cameraObject = Engine::SceneObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<Render::Camera>().orthographicSize = 9.6f;
    auto stick = Render::Sprite::Load("matchstick", 100);
    for (int i = 0; i < 600; ++i) {
        auto& o = Engine::SceneObject::Create("Stick");
        // A grid of 20 columns by 30 rows, x from -5 to 4.5 and y from -9 to 8.4. Sprite 45 is in
        // column 5, row 2, at (-2.5, -7.8).
        o.GetTransform().SetPosition({-5 + (i % 20) * 0.5f, -9 + (i / 20) * 0.6f, 0});
        // 37 and 180 share no factor, so an angle comes back only after 180 sprites; sprite 5 gets
        // 185 % 180 = 5 degrees.
        o.GetTransform().SetEulerAngles({0, 0, static_cast<float>((i * 37) % 180)});
        o.GetTransform().SetLocalScale({0.3f, 0.3f, 1});
        auto& s = o.AddComponent<Render::SpriteRenderer>();
        s.sprite = stick;
        // Sprites created one after another never share a sorting order, so creation order is not
        // draw order.
        s.sortingOrder = i % 3;
    }
    auto& canvasObject = Engine::SceneObject::CreateUI("Canvas");
    canvasObject.AddComponent<UI::Canvas>();
    canvasObject.AddComponent<UI::CanvasScaler>();
    for (int i = 0; i < 200; ++i) {
        auto& o = Engine::SceneObject::CreateUI("Label", &canvasObject);
        auto* r = o.GetUIRect();
        r->SetAnchors({0, 1}, {0, 1});
        r->SetPivot({0, 1});
        r->SetSizeDelta({260, 40});
        // Four columns 265 apart and 50 rows 38 apart, down to y = -1882; label 5 is at (285,
        // -58).
        r->SetAnchoredPosition({20.0f + (i % 4) * 265, -20.0f - (i / 4) * 38});
        auto& t = o.AddComponent<UI::Text>();
        t.fontSize = 28;
        t.SetText("Level " + std::to_string(i + 1) + " <b>done</b>");
    }
    for (auto _ : state)
        UI::UIRenderer::RenderFrame(*renderer);
    Engine::ResetForTests();
}
BENCHMARK(BM_OffscreenFrame600Sprites200Texts)->Unit(benchmark::kMillisecond);
