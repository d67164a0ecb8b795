// The virtualized list's cost per frame while it scrolls steadily (a fling that turns at either
// end), at 1k, 10k and 100k rows, headless and drawn to the offscreen target, on a 540 x 960
// screen with rows of 100 (an image and a label). Counters: the rows alive, and the heap
// allocations per frame (operator new), which steady scrolling keeps at zero.
//   bench_vantelle_modules --benchmark_filter=ListFrame
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#define SW_COUNT_ALLOCATIONS
#include "tests/vantelle/Runtime/Modules/ScrollView/AllocationCounter.h"

#include "platform/Core/Log.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Screen.h"
#include "platform/Engine/Template.h"
#include "platform/Render/OffscreenRenderer.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Image.h"
#include "platform/UI/ScrollArea.h"
#include "platform/UI/Text.h"
#include "platform/UI/UIRenderer.h"
#include "vantelle/Runtime/Modules/ScrollView/VirtualizedScrollView.h"

using namespace Platform;
using Engine::SceneObject;
using Marrowfen::Vantelle::ScrollView::VirtualizedScrollView;

namespace {

struct ListScene {
    UI::ScrollArea* area = nullptr;
    VirtualizedScrollView* list = nullptr;
    std::vector<std::string> labels;
    float speed = 1200;

    explicit ListScene(int rows) {
        Engine::Screen::SetSize(540, 960);
        SceneObject& canvas = SceneObject::CreateUI("Canvas");
        canvas.AddComponent<UI::Canvas>();
        SceneObject& templates = SceneObject::Create("Templates");
        templates.SetActive(false);
        Engine::Template row{"Row",
                             [](SceneObject& root) {
                                 root.GetUIRect()->SetSizeDelta({0, 100});
                                 root.AddComponent<UI::Image>().color = {0.2f, 0.3f, 0.5f, 1};
                                 SceneObject& label = SceneObject::CreateUI("Label", &root);
                                 label.GetUIRect()->SetAnchors({0, 0}, {1, 1});
                                 label.GetUIRect()->SetSizeDelta({-40, 0});
                                 label.AddComponent<UI::Text>().fontSize = 36;
                             },
                             true};
        SceneObject& prefab = Engine::Instantiate(row, &templates);

        SceneObject& scroll = SceneObject::CreateUI("Scroll", &canvas);
        // A size of its own, so the viewport is the screen's without a layout pass (headless).
        scroll.GetUIRect()->SetSizeDelta({540, 960});
        area = &scroll.AddComponent<UI::ScrollArea>();
        area->horizontal = false;
        area->movementType = UI::ScrollArea::MovementType::Clamped;
        SceneObject& content = SceneObject::CreateUI("Content", &scroll);
        area->content = content.GetUIRect();
        list = &scroll.AddComponent<VirtualizedScrollView>();
        list->itemPrefab = prefab;
        // Labels are made up front: binding a row is the host's work, not the list's.
        labels.reserve(static_cast<std::size_t>(rows));
        for (int i = 0; i < rows; ++i)
            labels.push_back("Row " + std::to_string(i + 1));
        list->Initialize(rows, [this](SceneObject& item, int index) {
            item.GetChild(0)->GetComponent<UI::Text>()->SetText(labels[static_cast<std::size_t>(index)]);
        });
    }

    void Frame() {
        const float offset = list->ScrollOffset();
        if (offset >= list->MaxScrollOffset() - 1)
            speed = -1200;
        else if (offset <= 1)
            speed = 1200;
        area->SetVelocity({0, speed});
        Engine::FrameLoop::Step(1.0 / 60);
    }
};

void BM_ListFrame(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Engine::ResetForTests();
    const bool drawn = state.range(1) != 0;
    auto renderer = drawn ? Render::OffscreenRenderer::Create(540, 960) : nullptr;
    {
        ListScene scene(static_cast<int>(state.range(0)));
        for (int i = 0; i < 120; ++i) { // pools, scratch lists and text textures settle
            scene.Frame();
            if (renderer)
                UI::UIRenderer::RenderFrame(*renderer);
        }
        AllocationCounting::Scope allocations;
        for (auto _ : state) {
            scene.Frame();
            if (renderer)
                UI::UIRenderer::RenderFrame(*renderer);
        }
        const long long allocated = allocations.Count();
        state.counters["rows_alive"] = scene.list->ActiveItemCount();
        state.counters["allocs_per_frame"] =
            benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
    }
    Engine::ResetForTests();
}

} // namespace

BENCHMARK(BM_ListFrame)
    ->ArgNames({"rows", "drawn"})
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
