/*
 * Checks a tutorial overlay that blocks the screen except for one target, in its two halves: which
 * pointer events reach the target, and how the darkened cutout around it is set up and drawn. The
 * fixture builds a button whose PointerLog records what arrives, a blocker with its highlight on a
 * canvas of its own, and the button's screen rectangle, from which many test points are taken.
 * Gesture tests call the blocker's handlers directly, without raycasting, after Show() has given
 * it the target. Cutout tests read the material's values or the pixels of an offscreen render.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>

#include "platform/Core/Log.h"
#include "platform/DI/ScopeBuilder.h"
#include "platform/DI/ServiceResolver.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Screen.h"
#include "platform/Engine/Time.h"
#include "platform/Render/OffscreenRenderer.h"
#include "platform/UI/LayoutRebuilder.h"
#include "platform/UI/UIRenderer.h"
#include "vantelle/Runtime/Modules/TutorialTools/RectTransformTutorialTarget.h"
#include "vantelle/Runtime/Modules/TutorialTools/TutorialBlocker.h"
#include "vantelle/Runtime/Modules/TutorialTools/TutorialToolsInstaller.h"

namespace {

using namespace Platform;
using namespace Marrowfen::Vantelle::TutorialTools;
using Engine::Rect;
using Engine::SceneObject;
using Engine::Vector2;
using Input::PointerEventData;

class PointerLog : public Engine::Component,
                   public Input::IPointerEnterHandler,
                   public Input::IPointerDownHandler,
                   public Input::IPointerUpHandler,
                   public Input::IPointerClickHandler,
                   public Input::IPointerExitHandler {
public:
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
    std::vector<std::string> events;
};

// A fixed rectangle, for targets the engine cannot build.
class FixedTarget : public ITutorialTarget {
public:
    explicit FixedTarget(Rect r) : rect(r) {}
    // Reports success even for an empty or non-finite rectangle, so refusing it is left to Show().
    bool TryGetScreenRect(Rect& out) override {
        out = rect;
        return true;
    }
    void PointerDown(PointerEventData&) override {}
    void PointerMove(PointerEventData&, bool) override {}
    void PointerUp(PointerEventData&, bool) override {}
    void PointerCancel(PointerEventData&) override {}
    Rect rect;
};

// A 400 x 800 overlay canvas with a 100 x 40 button-like target, and the blocker above it.
class TutorialBlockerTest : public ::testing::Test {
public:
    void SetUp() override {
        Log::SetStderrEnabled(false);
        // The engine's state is global: it is reset before each test as well as after, so nothing
        // left by another test reaches this one.
        Engine::ResetForTests();
        Engine::Screen::SetSize(400, 800);
        SceneObject& canvas = SceneObject::CreateUI("Canvas");
        canvas.AddComponent<UI::Canvas>();
        SceneObject& button = SceneObject::CreateUI("Play", &canvas);
        // Centred on a 400 x 800 screen and moved down by 200, the button has its middle at (200,
        // 200) and covers 150..250 x 180..220.
        button.GetUIRect()->SetSizeDelta({100, 40});
        button.GetUIRect()->SetAnchoredPosition({0, -200});
        log = &button.AddComponent<PointerLog>();

        SceneObject& blockerObject = SceneObject::CreateUI("Blocker");
        blockerObject.AddComponent<UI::Canvas>();
        blockerObject.AddComponent<UI::GraphicRaycaster>();
        SceneObject& highlightObject = SceneObject::CreateUI("Highlight", &blockerObject);
        overlay = &SceneObject::CreateUI("Overlay", &highlightObject).AddComponent<CutoutImage>();
        highlight = &highlightObject.AddComponent<TutorialHighlight>();
        highlight->cutoutMaterial = material;
        blocker = &blockerObject.AddComponent<TutorialBlocker>();
        // Layout has to be settled before the screen rectangle is read below, since the tests
        // compare against that one reading.
        UI::LayoutRebuilder::RebuildAll();

        target = std::make_shared<RectTransformTutorialTarget>(button.GetUIRect());
        ASSERT_TRUE(target->TryGetScreenRect(rect));
    }
    void TearDown() override { Engine::ResetForTests(); }

    PointerEventData At(Vector2 position, int pointerId = 0) {
        PointerEventData e;
        e.pointerId = pointerId;
        e.position = position;
        return e;
    }
    void Down(Vector2 p, int id = 0) {
        auto e = At(p, id);
        blocker->OnPointerDown(e);
    }
    void Drag(Vector2 p, int id = 0) {
        auto e = At(p, id);
        blocker->OnDrag(e);
    }
    void Up(Vector2 p, int id = 0) {
        auto e = At(p, id);
        blocker->OnPointerUp(e);
    }
    static void Stretch(SceneObject& o) {
        Engine::UIRect& r = *o.GetUIRect();
        r.SetAnchors({0, 0}, {1, 1});
        r.SetSizeDelta({0, 0});
        r.SetAnchoredPosition({0, 0});
    }
    Vector2 Inside() const { return rect.Center(); }
    Vector2 Outside() const { return rect.Center() + Vector2(0, 100); }

    std::shared_ptr<CutoutMaterial> material = std::make_shared<CutoutMaterial>();
    PointerLog* log = nullptr;
    CutoutImage* overlay = nullptr;
    TutorialHighlight* highlight = nullptr;
    TutorialBlocker* blocker = nullptr;
    std::shared_ptr<RectTransformTutorialTarget> target;
    Rect rect;
};

using Events = std::vector<std::string>;

TEST_F(TutorialBlockerTest, StartsHiddenAndShowsValidTargetsOnly) {
    EXPECT_FALSE(blocker->IsActive());
    EXPECT_TRUE(blocker->Object().GetComponent<UI::Canvas>()->overrideSorting);
    EXPECT_EQ(blocker->Object().GetComponent<UI::Canvas>()->sortingOrder, 9999);
    const float inf = std::numeric_limits<float>::infinity();
    // In turn: no width, a negative height, an infinite x and a NaN y.
    const Rect invalid[] = {{0, 0, 0, 10}, {0, 0, 10, -1}, {inf, 0, 10, 10}, {0, std::nanf(""), 10, 10}};
    for (const Rect& r : invalid) {
        SCOPED_TRACE(r.width);
        EXPECT_FALSE(blocker->Show(std::make_shared<FixedTarget>(r)));
        EXPECT_FALSE(blocker->IsActive());
    }
    EXPECT_FALSE(blocker->Show(nullptr));
    EXPECT_TRUE(blocker->Show(target));
    EXPECT_TRUE(blocker->IsActive());
}

TEST_F(TutorialBlockerTest, ForwardsOnePressThatStartsInsideTheTarget) {
    struct Case {
        const char* name;
        std::function<void(TutorialBlockerTest&)> gesture;
        Events expected;
    };
    // A click is sent only if the press stays inside from start to end. Once it leaves, the target
    // gets an exit, and coming back brings neither a new enter nor a click, just the final up.
    // Hiding or disabling the blocker ends an open press with the same exit and up, so the target
    // is not left pressed.
    const Case cases[] = {
        {"press outside", [](auto& t) { t.Down(t.Outside()), t.Up(t.Inside()); }, {}},
        {"tap inside",
         [](auto& t) { t.Down(t.Inside()), t.Up(t.Inside()); },
         {"enter", "down", "up", "click"}},
        {"out and back in",
         [](auto& t) { t.Down(t.Inside()), t.Drag(t.Outside()), t.Drag(t.Inside()), t.Up(t.Inside()); },
         {"enter", "down", "exit", "up"}},
        {"second finger ignored",
         [](auto& t) {
             // Finger 1 goes down and up while finger 0 holds the press; the click comes from
             // finger 0's own release.
             t.Down(t.Inside(), 0), t.Down(t.Inside(), 1), t.Up(t.Inside(), 1), t.Up(t.Inside(), 0);
         },
         {"enter", "down", "up", "click"}},
        {"disabled mid-press",
         [](auto& t) { t.Down(t.Inside()), t.blocker->Object().SetActive(false); },
         {"enter", "down", "exit", "up"}},
        {"hidden mid-press",
         [](auto& t) { t.Down(t.Inside()), t.blocker->Hide(); },
         {"enter", "down", "exit", "up"}},
        {"interaction off",
         [](auto& t) {
             // Switched off after Show(), so the flag has to be read when the press arrives.
             t.blocker->allowTargetInteraction = false;
             t.Down(t.Inside()), t.Up(t.Inside());
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One blocker serves all the cases, so the flag is put back each time, and Show() has to
        // work again after a case that disabled or hid it.
        blocker->allowTargetInteraction = true;
        log->events.clear();
        ASSERT_TRUE(blocker->Show(target));
        c.gesture(*this);
        EXPECT_EQ(log->events, c.expected);
    }
}

TEST_F(TutorialBlockerTest, LeftAndBottomEdgesAreInsideRightAndTopAreNot) {
    struct Case {
        Vector2 point;
        bool forwarded;
    };
    // In numbers, x runs from 150 up to but not including 250, and y from 180 up to but not
    // including 220.
    const Case cases[] = {
        {{rect.xMin(), rect.Center().y}, true},
        {{rect.Center().x, rect.yMin()}, true},
        {{rect.xMax(), rect.Center().y}, false},
        {{rect.Center().x, rect.yMax()}, false},
    };
    ASSERT_TRUE(blocker->Show(target));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        log->events.clear();
        Down(c.point);
        Up(c.point);
        EXPECT_EQ(!log->events.empty(), c.forwarded);
    }
}

TEST_F(TutorialBlockerTest, HighlightCutsAPaddedHoleAndFadesInOnUnscaledTime) {
    // At time scale 0 a fade on scaled time would stay at alpha 0.
    Engine::Time::SetTimeScale(0);
    ASSERT_FLOAT_EQ(rect.width, 100);
    ASSERT_TRUE(blocker->Show(target));
    auto centre = material->GetVector("_CutoutCenter");
    auto size = material->GetVector("_CutoutSize");
    // Values are fractions of the screen: the centre is 200 / 400 = 0.5 and 200 / 800 = 0.25. The
    // hole gets 10 px of padding on each side, so 100 + 20 wide and 40 + 20 high, and the corner
    // radius is divided by the width.
    EXPECT_FLOAT_EQ(centre[0], rect.Center().x / 400);
    EXPECT_FLOAT_EQ(centre[1], rect.Center().y / 800);
    EXPECT_FLOAT_EQ(size[0], 120.0f / 400);
    EXPECT_FLOAT_EQ(size[1], 60.0f / 800);
    EXPECT_EQ(material->GetInt("_CutoutShape"), 1);
    EXPECT_FLOAT_EQ(material->GetFloat("_CornerRadius"), 10.0f / 400);
    EXPECT_FLOAT_EQ(material->GetFloat("_Alpha"), 0);

    // After 0.15 s alpha is half of 0.7. At that pace 0.35 s would give about 0.82, so the second
    // check also shows that the fade stops at its full value.
    Engine::FrameLoop::StepFrames(3, 0.05);
    EXPECT_NEAR(material->GetFloat("_Alpha"), 0.35f, 1e-4);
    Engine::FrameLoop::StepFrames(4, 0.05);
    EXPECT_FLOAT_EQ(material->GetFloat("_Alpha"), 0.7f);
    EXPECT_EQ(overlay->color, Engine::Color(0, 0, 0, 0.7f));

    blocker->Hide();
    EXPECT_FALSE(overlay->Enabled());
}

TEST_F(TutorialBlockerTest, TheOverlayIsDrawnDimWithARoundedFeatheredHoleOverTheTarget) {
    auto renderer = Render::OffscreenRenderer::Create(400, 800);
    ASSERT_NE(renderer, nullptr);
    // What the hole shows: a white screen under the overlay.
    SceneObject& background = SceneObject::CreateUI("Background", log->Object().Parent());
    Stretch(background);
    background.GetTransform().SetAsFirstSibling();
    background.AddComponent<UI::Image>().color = Engine::Color::White();
    Stretch(highlight->Object());
    Stretch(overlay->Object());
    // Without the fade-in the overlay has its full alpha right after Show(), so no frames need to
    // be stepped before drawing.
    highlight->animateOnShow = false;

    struct Case {
        const char* name;
        std::function<std::shared_ptr<CutoutMaterial>()> setUp; // the material the overlay should draw with
    };
    const std::vector<Case> cases = {
        {"the highlight's material", [&] { return material; }},
        {"no material of its own: the image's",
         [&] {
             highlight->cutoutMaterial = nullptr;
             overlay->material = std::make_shared<CutoutMaterial>();
             return overlay->material;
         }},
        {"configured",
         [&] {
             auto configured = std::make_shared<CutoutMaterial>();
             highlight->Configure(overlay, configured);
             return configured;
         }},
    };
    // Screen points (origin bottom left): the 100 x 40 target covers 150..250 x 180..220, the hole
    // with its 10 px padding 140..260 x 170..230 with 10 px corners, and the 6 px feather lies
    // beyond the hole's edge.
    auto grey = [&](float x, float y) { return int(renderer->ReadPixel(int(x), 800 - 1 - int(y)).r); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes the material while the blocker is hidden, and the next Show() has to
        // pick the change up.
        blocker->Hide();
        const auto expected = c.setUp();
        ASSERT_TRUE(blocker->Show(target));
        EXPECT_EQ(overlay->material, expected);
        EXPECT_FLOAT_EQ(expected->GetFloat("_Alpha"), 0.7f);
        UI::UIRenderer::RenderFrame(*renderer);
        EXPECT_EQ(grey(200, 200), 255) << "the target shows through";
        EXPECT_EQ(grey(145, 200), 255) << "so does the padding";
        // White under 70 % black keeps 30 %: 255 x 0.3 = 76.5.
        EXPECT_NEAR(grey(20, 20), 77, 2) << "the dim at 70 % black";
        EXPECT_NEAR(grey(200, 240), 77, 2) << "past the feather";
        // 3 px above the hole's edge at 230, inside the 6 px feather; the middle between 77 and
        // 255 is 166.
        const int feather = grey(200, 233);
        EXPECT_GT(feather, 100);
        EXPECT_LT(feather, 230) << "half way through the feather";
        // The point is inside the hole's bounding rectangle, but the corner arc has its centre at
        // (150, 220) and a radius of 10, and the point is about 12.7 away from it; a square corner
        // would read 255.
        EXPECT_LT(grey(141, 229), 220) << "the corner is rounded off";
    }
    ASSERT_TRUE(renderer->SavePng(std::filesystem::path(SW_BINARY_DIR) / "tutorial-cutout.png"));

    // The circle shape is the ellipse that fills the padded rectangle.
    highlight->cutoutShape = TutorialHighlight::CutoutShape::Circle;
    // Shown again without hiding first, so Show() must apply a changed shape to an overlay that is
    // already up.
    ASSERT_TRUE(blocker->Show(target));
    UI::UIRenderer::RenderFrame(*renderer);
    // The ellipse has half axes of 60 and 30 round (200, 200). At (200, 228) the ratio 28 / 30 is
    // below 1, so inside; at (143, 227) the squares of 57 / 60 and 27 / 30 add up to about 1.71,
    // so outside.
    for (Vector2 inside : {Vector2{200, 228}, Vector2{258, 200}, Vector2{142, 200}})
        EXPECT_EQ(grey(inside.x, inside.y), 255) << inside.x << "," << inside.y;
    EXPECT_NEAR(grey(143, 227), 77, 2) << "the rectangle's corner is dimmed";
    ASSERT_TRUE(renderer->SavePng(std::filesystem::path(SW_BINARY_DIR) / "tutorial-cutout-circle.png"));
}

TEST_F(TutorialBlockerTest, CutoutFollowsAMovingTarget) {
    ASSERT_TRUE(blocker->Show(target));
    log->Object().GetUIRect()->SetAnchoredPosition({0, 0});
    // The target now sits in the middle of the screen, 400 / 800 = 0.5 instead of 0.25; one frame
    // is enough, without another Show().
    Engine::FrameLoop::Step(0.016);
    EXPECT_FLOAT_EQ(material->GetVector("_CutoutCenter")[1], 0.5f);
}

TEST_F(TutorialBlockerTest, InstallerRegistersTheSceneBlocker) {
    DI::ScopeBuilder builder;
    TutorialToolsInstaller(blocker).Install(builder);
    auto resolver = builder.Build();
    // The cast matters because an interface base may lie at a different address than the whole
    // object; both lookups must lead to the one scene component.
    EXPECT_EQ(resolver->Resolve<ITutorialBlocker>().get(), static_cast<ITutorialBlocker*>(blocker));
    EXPECT_EQ(resolver->Resolve<TutorialBlocker>().get(), blocker);
    resolver->Dispose();
    // An empty reference is refused by the constructor already, before Install() could register
    // it.
    EXPECT_THROW(TutorialToolsInstaller(Engine::Ref<TutorialBlocker>()), ArgumentNullError);
    EXPECT_THROW(RectTransformTutorialTarget(Engine::Ref<Engine::UIRect>()), ArgumentNullError);
}

} // namespace
