/*
 * Lets a UI test build objects, render one frame and read the pixels back. SetUp resets the engine
 * before Resize sizes the screen and creates the renderer; the builders then add objects to the
 * engine, Draw renders them into that renderer, and Px reads from it. A pixel therefore shows the
 * last Draw, not a widget change made since. TearDown resets the engine again, so references from
 * the builders serve within one test only.
 */
#pragma once
// A clean engine, a screen and an offscreen target of the same size, and small builders for
// canvases and widgets. Pixels are read in target coordinates (origin top-left).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>

#include "platform/Core/Log.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Screen.h"
#include "platform/Render/OffscreenRenderer.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/CanvasScaler.h"
#include "platform/UI/Image.h"
#include "platform/UI/UIRenderer.h"

namespace Platform::Render {
inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
} // namespace Platform::Render

namespace UITests {

using namespace Platform;
using Engine::Color;
using Engine::SceneObject;
using Engine::UIRect;
using Engine::Vector2;
using Render::Rgba;

class UIFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderrEnabled(false);
        Engine::ResetForTests();
        Resize(200, 100);
    }
    void TearDown() override { Engine::ResetForTests(); }

    // Screen and target must change together, or layout and pixels would disagree. The new target
    // replaces the old one, so call Draw again before Px.
    void Resize(int w, int h) {
        Engine::Screen::SetSize(w, h);
        renderer = Render::OffscreenRenderer::Create(w, h);
        ASSERT_NE(renderer, nullptr);
    }

    SceneObject& MakeCanvas(const char* name = "Canvas", int sortingOrder = 0, bool fitReference = false) {
        SceneObject& o = SceneObject::CreateUI(name);
        auto& canvas = o.AddComponent<UI::Canvas>();
        canvas.sortingOrder = sortingOrder;
        if (fitReference)
            o.AddComponent<UI::CanvasScaler>();
        return o;
    }

    // A rect anchored at the parent's bottom-left corner, pivot bottom-left: x, y, w, h in parent units.
    static SceneObject& MakeRect(const char* name, SceneObject& parent, float x, float y, float w, float h) {
        SceneObject& o = SceneObject::CreateUI(name, &parent);
        // Rect y runs up while pixel y runs down. Where one unit is one pixel, x 10, y 20, w 30, h
        // 40 on a 200 x 100 canvas covers columns 10 to 39 and rows 40 to 79.
        UIRect& r = *o.GetUIRect();
        r.SetAnchors({0, 0}, {0, 0});
        r.SetPivot({0, 0});
        r.SetAnchoredPosition({x, y});
        r.SetSizeDelta({w, h});
        return o;
    }

    static void Stretch(SceneObject& o) {
        UIRect& r = *o.GetUIRect();
        r.SetAnchors({0, 0}, {1, 1});
        r.SetSizeDelta({0, 0});
        r.SetAnchoredPosition({0, 0});
    }

    static UI::Image& MakeImage(const char* name, SceneObject& parent, float x, float y, float w, float h,
                                Color c) {
        SceneObject& o = MakeRect(name, parent, x, y, w, h);
        auto& image = o.AddComponent<UI::Image>();
        image.color = c;
        return image;
    }

    void Draw() { UI::UIRenderer::RenderFrame(*renderer); }
    Rgba Px(int x, int y) const { return renderer->ReadPixel(x, y); }

    std::unique_ptr<Render::OffscreenRenderer> renderer;
};

// Alpha is not compared. With the default tolerance a channel of 252 matches 255, and 251 does
// not.
inline bool Near(Rgba a, Rgba b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline constexpr Rgba Red{255, 0, 0, 255};
inline constexpr Rgba Black{0, 0, 0, 255};
inline constexpr Rgba White{255, 255, 255, 255};

} // namespace UITests
