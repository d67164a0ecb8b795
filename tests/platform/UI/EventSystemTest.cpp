// Pointer events reach the object a player would expect: the topmost one, through groups that
// let them pass, bubbling to the nearest handler, with enters and exits in pairs.
#include <string>
#include <vector>

#include "platform/Engine/Input.h"
#include "platform/Input/EventSystem.h"
#include "platform/Input/InputScript.h"
#include "platform/Render/BoxCollider2D.h"
#include "platform/UI/Button.h"
#include "platform/UI/GroupAlpha.h"
#include "platform/UI/RectMask.h"
#include "platform/UI/ScrollArea.h"
#include "tests/platform/UI/UIFixture.h"

namespace UITests {

namespace {

// Records the events it gets as "<object>:<event>".
class Recorder : public Engine::Component,
                 public Platform::Input::IPointerEnterHandler,
                 public Platform::Input::IPointerExitHandler,
                 public Platform::Input::IPointerClickHandler {
public:
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void OnPointerEnter(Platform::Input::PointerEventData&) override { log_.push_back(Name() + ":enter"); }
    void OnPointerExit(Platform::Input::PointerEventData&) override { log_.push_back(Name() + ":exit"); }
    void OnPointerClick(Platform::Input::PointerEventData&) override { log_.push_back(Name() + ":click"); }

private:
    // A reference, so that several recorders can write into one list and a test can check the
    // order of events across objects.
    std::vector<std::string>& log_;
};

// Adds an event system to the scene that UIFixture sets up. A test that calls ResetForTests itself
// has to create the event system again afterwards.
class EventFixture : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        SceneObject::Create("EventSystem").AddComponent<Platform::Input::EventSystem>();
    }
    static void Step() { Engine::FrameLoop::Step(1.0 / 60); }
    // Each move gets a frame of its own, so the event system sees every position on the way and
    // not just the last one.
    static void MoveTo(Vector2 p) {
        Engine::Input::SetPointerPosition(p);
        Step();
    }
    // Press and release go into separate frames at one position. The pointer stays there
    // afterwards, so an object under it also gets an enter.
    static void Tap(Vector2 p) {
        Engine::Input::SetPointerPosition(p);
        Engine::Input::PressPointer(0);
        Step();
        Engine::Input::ReleasePointer(0);
        Step();
    }
    // The button shares an object with the image that the pointer hits. The handler keeps a
    // reference to clicks, so the counter must live as long as the button can be clicked.
    UI::Button& MakeButton(const char* name, SceneObject& parent, float x, float y, float w, float h,
                           int& clicks) {
        auto& image = MakeImage(name, parent, x, y, w, h, Color::White());
        auto& button = image.Object().AddComponent<UI::Button>();
        button.onClick.Subscribe([&clicks] { ++clicks; });
        return button;
    }
    // Outlives the scene: teardown sends the last exits.
    std::vector<std::string> log;
};

} // namespace

// Under covers x 0..120 and Over covers x 80..200. The tap at x 100 hits both and the one at x 40
// only Under, which shows that Under does work when nothing is on top of it.
TEST_F(EventFixture, ClickOnOverlappingButtonsReachesOnlyTheTopOne) {
    SceneObject& canvas = MakeCanvas();
    int under = 0;
    int over = 0;
    MakeButton("Under", canvas, 0, 0, 120, 100, under);
    MakeButton("Over", canvas, 80, 0, 120, 100, over); // a later sibling draws on top
    Tap({100, 50});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    Tap({40, 50});
    EXPECT_EQ(under, 1);
    EXPECT_EQ(over, 1);
}

// The canvas with order 5 is made first. If creation order decided, Low would be on top and B
// would get the click.
TEST_F(EventFixture, HigherSortingCanvasWinsOverEarlierSiblingOrder) {
    SceneObject& high = MakeCanvas("High", 5);
    SceneObject& low = MakeCanvas("Low", 0);
    int onHigh = 0;
    int onLow = 0;
    MakeButton("A", high, 0, 0, 200, 100, onHigh);
    MakeButton("B", low, 0, 0, 200, 100, onLow);
    Tap({100, 50});
    EXPECT_EQ(onHigh, 1);
    EXPECT_EQ(onLow, 0);
}

// The cover is a sibling of the button and not its child, so a click that stops at the cover
// cannot bubble to the button. Blocking gives 0 clicks, and letting the ray pass gives 1.
TEST_F(EventFixture, GroupAlphaBlocksOrLetsTheClickThrough) {
    struct Case {
        bool blocks;
        int expectedClicks;
    };
    for (const Case c : {Case{true, 0}, Case{false, 1}}) {
        SCOPED_TRACE(c.blocks ? "blocking" : "not blocking");
        Engine::ResetForTests();
        SceneObject::Create("EventSystem").AddComponent<Platform::Input::EventSystem>();
        SceneObject& canvas = MakeCanvas();
        int clicks = 0;
        MakeButton("Button", canvas, 0, 0, 200, 100, clicks);
        auto& cover = MakeImage("Cover", canvas, 0, 0, 200, 100, Color(0, 0, 0, 0.5f));
        cover.Object().AddComponent<UI::GroupAlpha>().blocksRaycasts = c.blocks;
        Tap({100, 50});
        EXPECT_EQ(clicks, c.expectedClicks);
    }
}

// The group sits on the canvas, so its flag has to reach a button further down. The group is
// switched off first, then the button alone, then neither. The counter runs on through all three
// taps, and the last one shows that the zeros came from the flags and not from taps that missed.
TEST_F(EventFixture, NonInteractableGroupStopsButtonClicks) {
    SceneObject& canvas = MakeCanvas();
    int clicks = 0;
    auto& button = MakeButton("Button", canvas, 0, 0, 200, 100, clicks);
    auto& group = canvas.AddComponent<UI::GroupAlpha>();
    group.interactable = false;
    Tap({100, 50});
    EXPECT_EQ(clicks, 0);
    group.interactable = true;
    button.interactable = false;
    Tap({100, 50});
    EXPECT_EQ(clicks, 0);
    button.interactable = true;
    Tap({100, 50});
    EXPECT_EQ(clicks, 1);
}

// The icon covers 10..60 on both axes, so the tap at (30, 30) hits the icon and not the button's
// own image.
TEST_F(EventFixture, ClickBubblesToTheNearestParentWithAHandler) {
    SceneObject& canvas = MakeCanvas();
    int clicks = 0;
    auto& button = MakeButton("Button", canvas, 0, 0, 200, 100, clicks);
    auto& label = MakeImage("Icon", button.Object(), 10, 10, 50, 50, Color::Red()); // no handler of its own
    (void)label;
    Tap({30, 30});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventFixture, PressMovedOffTheButtonDoesNotClick) {
    SceneObject& canvas = MakeCanvas();
    int clicks = 0;
    MakeButton("Button", canvas, 0, 0, 100, 100, clicks);
    Engine::Input::SetPointerPosition({50, 50});
    Engine::Input::PressPointer(0);
    Step();
    // Move and release are set before the same Step, so a single frame brings both. The press was
    // at x 50 inside the button, and the release is at x 150, past its edge at 100.
    Engine::Input::SetPointerPosition({150, 50});
    Engine::Input::ReleasePointer(0);
    Step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventFixture, EnterAndExitPairUp) {
    SceneObject& canvas = MakeCanvas();
    MakeImage("A", canvas, 0, 0, 80, 100, Color::White()).Object().AddComponent<Recorder>(log);
    auto& b = MakeImage("B", canvas, 120, 0, 80, 100, Color::White());
    b.Object().AddComponent<Recorder>(log);
    MakeImage("Child", b.Object(), 0, 0, 40, 40, Color::Red()).Object().AddComponent<Recorder>(log);
    // (40, 50) enters A, and (41, 50) stays inside it and logs nothing. (150, 50) leaves A for B.
    // (130, 20) is on Child, which covers x 120..160 and y 0..40. (150, 50) is above Child but
    // still on B, and (100, 50) is in the gap between A and B.
    for (Vector2 p : {Vector2{40, 50}, Vector2{41, 50}, Vector2{150, 50}, Vector2{130, 20}, Vector2{150, 50},
                      Vector2{100, 50}})
        MoveTo(p);
    // B gets no exit while the pointer is on its child and no second enter when it comes back,
    // because a parent counts as entered as long as the pointer is on something below it.
    const std::vector<std::string> expected{"A:enter",     "A:exit",     "B:enter",
                                            "Child:enter", "Child:exit", "B:exit"};
    EXPECT_EQ(log, expected);
}

TEST_F(EventFixture, WorldObjectBehindAPanelDoesNotGetTheClick) {
    SceneObject& cameraObject = SceneObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<Render::Camera>().orthographicSize = 5; // 10 px per unit
    SceneObject& stick = SceneObject::Create("Stick");
    // Centred on the origin, which the camera shows at (100, 50). At 10 px per unit it covers x
    // 0..200 and y 40..60, so both taps lie over it.
    stick.AddComponent<Render::BoxCollider2D>().size = {20, 2};
    stick.AddComponent<Recorder>(log);
    SceneObject& canvas = MakeCanvas();
    MakeImage("Panel", canvas, 0, 0, 100, 100, Color::White()); // the left half of the screen
    Tap({50, 50});
    // The panel has no handler, yet it must still stop the pointer: the stick may not even get an
    // enter.
    EXPECT_TRUE(log.empty());
    Tap({150, 50});
    const std::vector<std::string> expected{"Stick:enter", "Stick:click"};
    EXPECT_EQ(log, expected);
}

TEST_F(EventFixture, DragMovesScrollContentAndReportsTheNewPosition) {
    Engine::ResetForTests();
    Resize(200, 200);
    SceneObject::Create("EventSystem").AddComponent<Platform::Input::EventSystem>();
    SceneObject& canvas = MakeCanvas();
    auto& view = MakeImage("View", canvas, 0, 0, 200, 200, Color::Black());
    view.Object().AddComponent<UI::RectMask>();
    SceneObject& content = SceneObject::CreateUI("Content", &view.Object());
    UIRect& rect = *content.GetUIRect();
    // Anchored along the top edge with the pivot at the top, the content is as wide as the view
    // and 600 high. Its anchored y is 0 when scrolled to the top and grows as the content moves
    // up.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 600});
    auto& scroll = view.Object().AddComponent<UI::ScrollArea>();
    scroll.content = &rect;
    scroll.horizontal = false;
    std::vector<Vector2> changes;
    scroll.onValueChanged.Subscribe([&changes](Vector2 v) { changes.push_back(v); });
    Step();
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);

    Engine::Input::SetPointerPosition({100, 50});
    Engine::Input::PressPointer(0);
    Step();
    for (int y = 70; y <= 150; y += 20)
        MoveTo({100, static_cast<float>(y)});
    // The drag began 20 px in; the content followed the remaining 80 px upwards.
    EXPECT_NEAR(rect.AnchoredPosition().y, 80, 0.5);
    // An assertion that ends the test, because back() on an empty vector is undefined.
    ASSERT_FALSE(changes.empty());
    // 600 of content in a view 200 high leaves 400 to scroll. The top is 1, so 80 px further down
    // gives 1 - 0.2 = 0.8.
    EXPECT_NEAR(changes.back().y, 1 - 80.0f / 400, 0.01);
    Engine::Input::ReleasePointer(0);
    Step();
    // Inertia carries it on after the release, and slows down.
    float released = rect.AnchoredPosition().y;
    for (int i = 0; i < 30; ++i)
        Step();
    EXPECT_GT(rect.AnchoredPosition().y, released);
    // The drag moved 20 px in each sixtieth of a second, or 1200 px per second. Half a second
    // later the speed must be clearly below that.
    EXPECT_LT(scroll.Velocity().y, 1000);
}

TEST_F(EventFixture, DraggedPastTheEdgeSpringsBack) {
    Engine::ResetForTests();
    Resize(200, 200);
    SceneObject::Create("EventSystem").AddComponent<Platform::Input::EventSystem>();
    SceneObject& canvas = MakeCanvas();
    auto& view = MakeImage("View", canvas, 0, 0, 200, 200, Color::Black());
    SceneObject& content = SceneObject::CreateUI("Content", &view.Object());
    UIRect& rect = *content.GetUIRect();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 600});
    auto& scroll = view.Object().AddComponent<UI::ScrollArea>();
    scroll.content = &rect;
    Engine::Input::SetPointerPosition({100, 150});
    Engine::Input::PressPointer(0);
    Step();
    // The pointer goes down 100 px in all. Without the first 20 px, which only start the drag, the
    // content would reach -80 if nothing held it back.
    for (int y = 130; y >= 50; y -= 20)
        MoveTo({100, static_cast<float>(y)}); // down, past the top edge
    float stretched = rect.AnchoredPosition().y;
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -80); // the rubber band gives less than the pointer moved
    Engine::Input::ReleasePointer(0);
    // Two seconds of frames give the spring time to bring the content back to the top.
    for (int i = 0; i < 120; ++i)
        Step();
    EXPECT_NEAR(rect.AnchoredPosition().y, 0, 0.5);
}

TEST_F(EventFixture, ScriptedTapReachesAButton) {
    Engine::ResetForTests();
    Resize(270, 480); // a quarter of the reference
    SceneObject::Create("EventSystem").AddComponent<Platform::Input::EventSystem>();
    SceneObject& canvas = MakeCanvas("Canvas", 0, true);
    int clicks = 0;
    SceneObject& o = SceneObject::CreateUI("Play", &canvas);
    o.GetUIRect()->SetSizeDelta({300, 120}); // centred on the reference
    o.AddComponent<UI::Image>();
    o.AddComponent<UI::Button>().onClick.Subscribe([&clicks] { ++clicks; });
    std::string error;
    // Script points are in reference units. (540, 960) is the centre of the 1080 x 1920 reference
    // and lies on the button, which covers x 390..690 and y 900..1020; (100, 100) misses it. Taken
    // as window pixels, the first point would be outside the 270 x 480 window.
    auto script = Platform::Input::InputScript::Parse("# taps\n2 tap 540 960\n5 tap 100 100\n", &error);
    // Ends the test on a parse error, because the script is dereferenced below.
    ASSERT_TRUE(script) << error;
    // The script is applied before the step, so that the frame sees its input, and the loop goes
    // one frame past the last scripted one.
    for (int frame = 0; frame <= script->LastFrame() + 1; ++frame) {
        script->Apply(frame);
        Step();
    }
    EXPECT_EQ(clicks, 1);
}

} // namespace UITests
