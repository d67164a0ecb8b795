#pragma once
// A slider as a scene would hold it: a 400 x 300 screen with an event system and a canvas, the
// slider (200 x 150 at x 100..300, y 100..250 from the bottom) with its scroll area and masked
// content, and a row of indicators below it. Pages record every page index they are given and
// paint themselves in that page's colour. Drags go through the event system, frame by frame.
#include <cmath>
#include <set>
#include <vector>

#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/Input.h"
#include "platform/Input/EventSystem.h"
#include "platform/UI/Button.h"
#include "platform/UI/LayoutGroup.h"
#include "platform/UI/LayoutRebuilder.h"
#include "platform/UI/RectMask.h"
#include "platform/UI/ScrollArea.h"
#include "tests/platform/UI/UIFixture.h"
#include "vantelle/Runtime/Modules/HorizontalPageSlider/HorizontalPageSlider.h"
#include "vantelle/Runtime/Modules/HorizontalPageSlider/HorizontalPageSliderInputArea.h"
#include "vantelle/Runtime/Modules/HorizontalPageSlider/ICustomizableIndicator.h"
#include "vantelle/Runtime/Modules/HorizontalPageSlider/ICustomizablePage.h"

namespace SliderTests {

using namespace Platform;
using Engine::Color;
using Engine::SceneObject;
using Engine::UIRect;
using Engine::Vector2;
using Marrowfen::Vantelle::HorizontalPageSlider::HorizontalPageSlider;
using Marrowfen::Vantelle::HorizontalPageSlider::HorizontalPageSliderInputArea;
using Marrowfen::Vantelle::HorizontalPageSlider::ICustomizableIndicator;
using Marrowfen::Vantelle::HorizontalPageSlider::ICustomizablePage;

inline constexpr float PageWidth = 200;
inline constexpr Vector2 SliderCentre{200, 175};

inline Color PageColor(int pageIndex) {
    static const Color palette[] = {
        {0.9f, 0.2f, 0.2f}, {0.2f, 0.7f, 0.3f}, {0.2f, 0.4f, 0.9f}, {0.95f, 0.8f, 0.2f}, {0.7f, 0.3f, 0.8f}};
    return palette[pageIndex % 5];
}

class RecordingPage : public Engine::Component, public ICustomizablePage {
public:
    explicit RecordingPage(std::vector<int>& log) : log_(log) {}
    void Customize(int pageIndex) override {
        log_.push_back(pageIndex);
        shown = pageIndex;
        if (auto* image = GetComponent<UI::Image>())
            image->color = PageColor(pageIndex);
    }
    int shown = -1;

private:
    std::vector<int>& log_;
};

class RecordingIndicator : public Engine::Component, public ICustomizableIndicator {
public:
    void Customize(bool isActive) override { calls.push_back(isActive); }
    std::vector<bool> calls;
};

struct SliderOptions {
    int pages = 8;
    int pool = 3;
    float width = PageWidth;
    bool indicatorImage = true;
    bool indicatorCustomizer = false;
    bool indicatorButton = false;
};

class SliderFixture : public UITests::UIFixture {
protected:
    // A fresh scene each call, so one test can run a table of scenes.
    HorizontalPageSlider& Build(const SliderOptions& options = {}) {
        Engine::ResetForTests();
        Resize(400, 300);
        customized.clear();
        pageChanges.clear();
        SceneObject::Create("EventSystem").AddComponent<Input::EventSystem>();
        SceneObject& canvas = MakeCanvas();
        auto& view = MakeImage("Slider", canvas, 100, 100, options.width, 150, Color::Black());
        view.Object().AddComponent<UI::RectMask>();
        SceneObject& contentObject = SceneObject::CreateUI("Content", &view.Object());
        UIRect& content = *contentObject.GetUIRect();
        content.SetAnchors({0.5f, 0}, {0.5f, 1});
        content.SetSizeDelta({0, 0});
        auto& scroll = view.Object().AddComponent<UI::ScrollArea>();
        scroll.content = &content;
        scroll.vertical = false;

        SceneObject& indicators = MakeRect("Indicators", canvas, 100, 60, 200, 30);
        auto& row = indicators.AddComponent<UI::HorizontalLayoutGroup>();
        row.spacing = 10;
        row.childAlignment = UI::TextAnchor::MiddleCenter;
        row.childForceExpandWidth = false;
        row.childForceExpandHeight = false;

        auto& slider = view.Object().AddComponent<HorizontalPageSlider>();
        slider.totalPageCount = options.pages;
        slider.visiblePageCount = options.pool;
        slider.pagePrefab = {"Page",
                             [this](SceneObject& root) {
                                 root.AddComponent<UI::Image>();
                                 root.AddComponent<RecordingPage>(customized);
                             },
                             true};
        slider.pageIndicatorContainer = &indicators;
        slider.pageIndicatorPrefab = {"Indicator",
                                      [options](SceneObject& root) {
                                          root.GetUIRect()->SetSizeDelta({20, 20});
                                          if (options.indicatorImage)
                                              root.AddComponent<UI::Image>();
                                          if (options.indicatorCustomizer)
                                              root.AddComponent<RecordingIndicator>();
                                          if (options.indicatorButton)
                                              root.AddComponent<UI::Button>();
                                      },
                                      true};
        slider.OnPageChanged.Subscribe([this](int page) { pageChanges.push_back(page); });
        slider_ = &slider;
        return slider;
    }

    static void Step(int frames = 1) { Engine::FrameLoop::StepFrames(frames, 1.0 / 60); }
    // Long enough for any ease of these tests to snap onto its target.
    static void Settle() { Step(180); }

    UIRect& Content() const { return *slider_->contentPanel; }
    float ContentX() const { return Content().AnchoredPosition().x; }

    // The page each pool slot shows, by its position; -1 for an inactive slot. A shown page must
    // also be the one its customizer was last given.
    std::vector<int> SlotPages() const {
        std::vector<int> out;
        for (const auto& slot : slider_->PageObjects()) {
            if (!slot->Object().ActiveSelf()) {
                out.push_back(-1);
                continue;
            }
            float width = slider_->PageWidth();
            int page = static_cast<int>(std::lround(slot->AnchoredPosition().x / width));
            EXPECT_EQ(slot->Object().GetComponent<RecordingPage>()->shown, page);
            EXPECT_FLOAT_EQ(slot->GetRect().width, width) << "page " << page;
            out.push_back(page);
        }
        return out;
    }
    std::set<int> Customized() const { return {customized.begin(), customized.end()}; }

    // Presses at from, moves 10 px in the drag's direction (the event system's threshold, where
    // the drag begins) and then dx further in five frames, so the drag's own distance is dx.
    static void DragBy(Vector2 from, float dx, bool release = true) {
        Engine::Input::SetPointerPosition(from);
        Engine::Input::PressPointer(0);
        Step();
        Vector2 start = from + Vector2{dx < 0 ? -10.0f : 10.0f, 0};
        Engine::Input::SetPointerPosition(start);
        Step();
        for (int k = 1; k <= 5; ++k) {
            Engine::Input::SetPointerPosition(start + Vector2{dx * static_cast<float>(k) / 5, 0});
            Step();
        }
        if (release)
            Release();
    }
    static void Release() {
        Engine::Input::ReleasePointer(0);
        Step();
    }
    static void Tap(Vector2 at) {
        Engine::Input::SetPointerPosition(at);
        Engine::Input::PressPointer(0);
        Step();
        Engine::Input::ReleasePointer(0);
        Step();
    }
    // The centre of a UI object on the screen, after a layout pass.
    static Vector2 ScreenCentre(const SceneObject& object) {
        UI::LayoutRebuilder::RebuildAll();
        return UI::ScreenRectOf(*object.GetUIRect()).Center();
    }

    std::vector<int> customized;
    std::vector<int> pageChanges;
    HorizontalPageSlider* slider_ = nullptr;
};

} // namespace SliderTests
