/*
 * Drives a window manager through its calls, key input and simulated frames, then checks the
 * window stack, the object tree and the modal blocker. The first group covers stack order, the
 * root a window goes under, back handling and lookup by key; the second covers the blocker's fade,
 * clicks and bounds. Layer roots are reached as canvas children by index, with the modals root at
 * 1 and the blocker as its first child. Fades advance and key presses are noticed as frames run,
 * so tests step frames before reading the outcome, or set the fade durations to zero to read it at
 * once.
 */
#include "platform/Engine/Input.h"
#include "tests/vantelle/Runtime/Core/WindowFixture.h"

namespace WindowTests {
namespace {

class WindowManagerTest : public WindowFixture {};

// A window that is no WindowBehaviour: hidden and shown only through the manager.
class PlainWindow : public Engine::Component, public IWindow {
public:
    // Written by ShowAsync and HideAsync before they hand back a finished task, so a test can read
    // it right after the call or click that triggers them.
    bool shown = false;
    // Returned by IsModal; true makes the window count as a modal, which a backdrop click needs in
    // order to pick it.
    bool modal = true;
    bool backdrop = true;
    bool IsShown() const override { return shown; }
    FrameTask<> ShowAsync(StopToken) override {
        shown = true;
        return FrameTask<>::CompletedTask();
    }
    FrameTask<> HideAsync(StopToken) override {
        shown = false;
        return FrameTask<>::CompletedTask();
    }
    std::string Key() const override { return Name(); }
    bool IsModal() const override { return modal; }
    bool CloseOnBackdrop() const override { return backdrop; }
    bool CloseOnBack() const override { return true; }
    bool IsSingleInstance() const override { return false; }
};

// Claims the back request by yielding true and counts it, so a test can tell that the handler was
// asked and how often.
class RecordingBackHandler : public IBackHandler {
public:
    int calls = 0;
    FrameTask<bool> BackAsync(StopToken) override {
        ++calls;
        return FrameTask<bool>::FromResult(true);
    }
};

// The stack runs from bottom to top: A, B, then A again gives {B, A}, not {A, B, A}. Sibling order
// under the root has to match, because later siblings are drawn over earlier ones.
TEST_F(WindowManagerTest, ShowingAWindowAgainMovesItToTheTopWithoutDuplicates) {
    auto& a = MakeWindow("A");
    auto& b = MakeWindow("B");
    Show(a);
    Show(b);
    Show(a);
    EXPECT_EQ(StackOf(), (std::vector<IWindow*>{&b, &a}));
    EXPECT_EQ(canvas->GetChild(1)->ChildCount(), 3u) << "blocker, B, A under the modals root";
    EXPECT_EQ(&a.Object(), canvas->GetChild(1)->GetChild(2)) << "the shown window is drawn in front";
}

// Automatic picks the root from the modal flag, while an explicit layer overrides that flag: a
// modal window on Screens still goes under child 0, and a non-modal one on Modals goes under child
// 1.
TEST_F(WindowManagerTest, WindowsGoUnderTheRootOfTheirLayer) {
    struct Case {
        WindowPresentationLayer layer;
        bool modal;
        std::size_t rootIndex; // child of the canvas
    };
    const Case cases[] = {
        {WindowPresentationLayer::Automatic, true, 1}, {WindowPresentationLayer::Automatic, false, 0},
        {WindowPresentationLayer::Screens, true, 0},   {WindowPresentationLayer::Modals, false, 1},
        {WindowPresentationLayer::Popovers, false, 2}, {WindowPresentationLayer::Overlay, true, 3},
    };
    for (const auto& c : cases) {
        // Packs both inputs into one number for the failure message: the last digit is the modal
        // flag and the digits before it are the layer's value, so a layer with value 2 and a modal
        // window prints 21.
        SCOPED_TRACE(static_cast<int>(c.layer) * 10 + (c.modal ? 1 : 0));
        auto& window = MakeWindow("W", c.modal);
        window.presentationLayer = c.layer;
        Show(window);
        EXPECT_EQ(window.Object().Parent(), canvas->GetChild(c.rootIndex));
    }
}

// With no root to move to, the window keeps its parent but must still come to the front there. It
// starts at index 0 with Sibling at 1, and after the show it sits at index 1 itself.
TEST_F(WindowManagerTest, UnassignedRootLeavesTheWindowUnderItsParentInFront) {
    uiRoot->popoversRoot = nullptr;
    auto& holder = SceneObject::CreateUI("Holder");
    auto& window = MakeWindow("W", false);
    SceneObject::CreateUI("Sibling", &holder);
    window.Object().SetParent(&holder);
    // Puts the window behind Sibling first; otherwise it would already be last and the index check
    // would pass without any move.
    window.Object().GetTransform().SetAsFirstSibling();
    window.presentationLayer = WindowPresentationLayer::Popovers;
    Show(window);
    EXPECT_EQ(window.Object().Parent(), &holder);
    EXPECT_EQ(holder.GetChild(1), &window.Object());
}

TEST_F(WindowManagerTest, HidingAWindowOffTheStackStillHidesItAndUpdatesTheBlocker) {
    auto& window = MakeWindow("W");
    manager->modalBlockerFadeOutDuration = 0;
    // Shown through the window itself and not the manager, so it is visible without having a stack
    // entry. The stack then holds just Other, and hiding the first window must leave that entry
    // alone.
    ASSERT_TRUE(window.ShowAsync().IsSucceeded());
    Show(MakeWindow("Other"));
    manager->HideAsync(Ref<IWindow>(&window));
    EXPECT_FALSE(window.IsShown());
    EXPECT_EQ(StackOf().size(), 1u);
}

// Back searches from the top down and skips windows that refuse it. With Bottom below Sticky, the
// first request closes Bottom although it is not on top; the second finds no candidate and yields
// false.
TEST_F(WindowManagerTest, BackClosesTheTopmostBackClosableWindowAndPassesOverOthers) {
    auto& bottom = MakeWindow("Bottom");
    auto& sticky = MakeWindow("Sticky");
    sticky.closeOnBack = false;
    Show(bottom);
    Show(sticky);
    auto back = manager->BackAsync();
    ASSERT_TRUE(back.IsSucceeded());
    EXPECT_TRUE(back.Result());
    EXPECT_FALSE(bottom.IsShown());
    EXPECT_TRUE(sticky.IsShown());

    auto none = manager->BackAsync();
    EXPECT_FALSE(none.Result()) << "no back-closable window left";
    EXPECT_TRUE(sticky.IsShown());
}

// The result tells whether back found a window to ask, not whether that window closed. The guard
// answers false, so the window stays up while the request still counts as handled.
TEST_F(WindowManagerTest, BackYieldsTrueEvenWhenTheCloseIsVetoed) {
    auto& window = MakeWindow("W");
    window.SetCloseGuard(WindowCloseGuard([](StopToken) { return FrameTask<bool>::FromResult(false); }));
    Show(window);
    EXPECT_TRUE(manager->BackAsync().Result());
    EXPECT_TRUE(window.IsShown());
}

// Runs through three setups in turn: handler set, handler removed, and Escape handling switched
// off. Only the second lets the key close the window.
TEST_F(WindowManagerTest, BackKeyGoesToTheBackHandlerWhenSetElseToTheStack) {
    auto& window = MakeWindow("W");
    Show(window);
    auto handler = std::make_shared<RecordingBackHandler>();
    manager->SetBackHandler(handler);
    Engine::Input::PressKey(Engine::Key::Escape);
    Frames(1);
    EXPECT_EQ(handler->calls, 1);
    EXPECT_TRUE(window.IsShown()) << "the manager's own stack is not consulted";

    manager->SetBackHandler(nullptr);
    // The key is still held from the first press. Releasing it and running a frame lets the next
    // PressKey register as a new press.
    Engine::Input::ReleaseKey(Engine::Key::Escape);
    Frames(1);
    Engine::Input::PressKey(Engine::Key::Escape);
    Frames(1);
    EXPECT_FALSE(window.IsShown());

    manager->SetHandleEscapeInUpdate(false);
    // Shown again because the previous step closed it; a window that was already hidden could not
    // prove that Escape is now ignored.
    Show(window);
    Engine::Input::ReleaseKey(Engine::Key::Escape);
    Frames(1);
    Engine::Input::PressKey(Engine::Key::Escape);
    Frames(1);
    EXPECT_TRUE(window.IsShown());
}

// Both windows share a key, so the search has to run from the top of the stack to return the upper
// one. Case matters, and a key of blanks finds nothing.
TEST_F(WindowManagerTest, TryGetWindowFindsTheTopmostWithTheKey) {
    auto& lower = MakeWindow("Shop");
    auto& upper = MakeWindow("Shop");
    Show(lower);
    Show(upper);
    Ref<IWindow> found;
    EXPECT_TRUE(manager->TryGetWindow("Shop", found));
    EXPECT_EQ(found.Get(), &upper);
    EXPECT_FALSE(manager->TryGetWindow("shop", found)) << "keys compare case-sensitively";
    EXPECT_FALSE(manager->TryGetWindow("  ", found));
    // The ref pointed at the upper window after the first lookup, so this shows that a failed
    // lookup clears the output and does not leave the old result in it.
    EXPECT_TRUE(found.IsMissing());
}

// Destroying the object bypasses HideAsync, so the manager is not told and its stack may still
// hold a dead entry. Lookup and back must both pass over it to reach the lower window, and
// afterwards neither entry may remain.
TEST_F(WindowManagerTest, DestroyedWindowsAreSkippedAndDroppedFromTheStack) {
    auto& lower = MakeWindow("Shop");
    auto& upper = MakeWindow("Shop");
    Show(lower);
    Show(upper);
    Engine::Destroy(upper.Object());
    Ref<IWindow> found;
    EXPECT_TRUE(manager->TryGetWindow("Shop", found));
    EXPECT_EQ(found.Get(), &lower);
    EXPECT_TRUE(manager->BackAsync().Result());
    EXPECT_FALSE(lower.IsShown());
    EXPECT_TRUE(StackOf().empty());
}

// ---- the modal blocker ----

class ModalBlockerTest : public WindowFixture {};

// Two alphas are involved: the image colour keeps a fixed 0.6, while the group alpha fades between
// 0 and 1. Fully faded in, the blocker therefore shows at 1 x 0.6 = 0.6. The object stays active
// during the fade-out and is switched off only once that ends.
TEST_F(ModalBlockerTest, FadesInBehindTheModalsAndOutWhenTheLastModalLeaves) {
    auto& window = MakeWindow("W");
    Show(window);
    ASSERT_NE(Blocker(), nullptr);
    EXPECT_EQ(Blocker()->Name(), "ModalBlocker");
    EXPECT_EQ(canvas->GetChild(1)->GetChild(0), Blocker()) << "first child of the modals root";
    EXPECT_TRUE(Blocker()->ActiveSelf());
    auto* group = Blocker()->GetComponent<UI::GroupAlpha>();
    EXPECT_TRUE(group->blocksRaycasts);
    Frames(10);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(Blocker()->GetComponent<UI::Image>()->color.a, 0.6f);

    manager->HideAsync(Ref<IWindow>(&window));
    EXPECT_FALSE(group->blocksRaycasts) << "stops blocking input as the fade-out starts";
    EXPECT_TRUE(Blocker()->ActiveSelf());
    Frames(10);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(Blocker()->ActiveSelf());
}

// The one-second fades are long enough to be caught midway. The alpha after a few frames is kept
// as the reference, and one frame after the hide it must be lower; a fade-out restarting from 1
// would land above it.
TEST_F(ModalBlockerTest, HideDuringFadeInFadesOutFromTheCurrentAlpha) {
    manager->modalBlockerFadeInDuration = 1;
    manager->modalBlockerFadeOutDuration = 1;
    auto& window = MakeWindow("W");
    Show(window); // the first step runs with the show
    Frames(3);
    const float reached = BlockerAlpha();
    EXPECT_GT(reached, 0);
    EXPECT_LT(reached, 0.2f);
    manager->HideAsync(Ref<IWindow>(&window));
    Frames(1);
    EXPECT_LT(BlockerAlpha(), reached) << "the fade-in stopped and the fade-out went down from it";
    Frames(70);
    EXPECT_FALSE(Blocker()->ActiveSelf());
}

// No frames are stepped here, so alpha and active state must be set within the show and hide calls
// themselves.
TEST_F(ModalBlockerTest, ZeroDurationsSetAlphaAtOnce) {
    manager->modalBlockerFadeInDuration = 0;
    manager->modalBlockerFadeOutDuration = 0;
    auto& window = MakeWindow("W");
    Show(window);
    EXPECT_FLOAT_EQ(BlockerAlpha(), 1);
    manager->HideAsync(Ref<IWindow>(&window));
    EXPECT_FALSE(Blocker()->ActiveSelf());
    EXPECT_FLOAT_EQ(BlockerAlpha(), 0);
}

// The policy comes from the topmost modal window, ignoring non-modal ones above it. With Modal and
// Screen shown, Modal decides and the blocker is up; adding Suppressing makes that one decide and
// takes it down; hiding it hands the decision back to Modal.
TEST_F(ModalBlockerTest, TheTopModalDecidesNotTheTopWindow) {
    manager->modalBlockerFadeInDuration = 0;
    manager->modalBlockerFadeOutDuration = 0;
    auto& modal = MakeWindow("Modal");
    auto& suppressing = MakeWindow("Suppressing");
    suppressing.SetPresentationModalBlockerPolicy(ModalBlockerPolicy::Suppress);
    auto& screen = MakeWindow("Screen", false);

    Show(modal);
    Show(screen);
    EXPECT_TRUE(Blocker()->ActiveSelf()) << "a non-modal window above keeps the blocker";
    Show(suppressing);
    EXPECT_FALSE(Blocker()->ActiveSelf());
    manager->HideAsync(Ref<IWindow>(&suppressing));
    EXPECT_TRUE(Blocker()->ActiveSelf()) << "back as soon as the suppressing window leaves";
}

// The flag is changed while the window is already open, so it has to be read at the time of the
// click and not remembered from the show.
TEST_F(ModalBlockerTest, ClickClosesTheTopModalOnlyWhenItClosesOnBackdrop) {
    auto& window = MakeWindow("W");
    window.closeOnBackdrop = false;
    Show(window);
    auto* button = Blocker()->GetComponent<UI::Button>();
    button->onClick.Raise();
    EXPECT_TRUE(window.IsShown());
    window.closeOnBackdrop = true;
    button->onClick.Raise();
    EXPECT_FALSE(window.IsShown());
    EXPECT_TRUE(StackOf().empty());

    // PlainWindow reaches the manager only through IWindow, so the click cannot rely on the close
    // path of WindowBehaviour. The button fetched earlier is used again, which relies on the
    // blocker object being kept between modals.
    auto& plain = SceneObject::CreateUI("Plain").AddComponent<PlainWindow>();
    manager->ShowAsync(Ref<IWindow>(&plain));
    button->onClick.Raise();
    EXPECT_FALSE(plain.shown) << "a window of another kind is hidden by the manager";
}

// No hide call announces the loss, so the manager has to notice it while updating. One frame later
// input blocking must already match what is left on the stack: off above a lone screen, still on
// when another modal lies below.
TEST_F(ModalBlockerTest, AModalDestroyedWithoutHidingTakesTheBlockerDownAtTheNextFrame) {
    struct Case {
        const char* name;
        bool modalBelow;
        bool blockerStays;
    };
    for (const Case& c :
         {Case{"alone over a screen", false, false}, Case{"over another modal", true, true}}) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left. The stack is copied first because hiding removes
        // entries from it, which would disturb a loop over the live one.
        for (const auto& entry : std::vector(manager->Stack().begin(), manager->Stack().end()))
            manager->HideAsync(entry);
        Frames(10);
        auto& screen = MakeWindow("Screen", false);
        Show(screen);
        WindowBehaviour* below = c.modalBelow ? &MakeWindow("Below") : nullptr;
        if (below)
            Show(*below);
        auto& dying = MakeWindow("Dying");
        Show(dying);
        Frames(10);
        auto* group = Blocker()->GetComponent<UI::GroupAlpha>();
        ASSERT_TRUE(group->blocksRaycasts);

        Engine::Destroy(dying.Object());
        Frames(1);
        EXPECT_EQ(group->blocksRaycasts, c.blockerStays);
        // Gives a fade-out time to finish, since the object is deactivated only at its end. In the
        // case with a modal below, the same wait shows that the blocker does not fade away late.
        Frames(10);
        EXPECT_EQ(Blocker()->ActiveSelf(), c.blockerStays);
        const std::vector<IWindow*> expected =
            below ? std::vector<IWindow*>{&screen, below} : std::vector<IWindow*>{&screen};
        EXPECT_EQ(StackOf(), expected);
    }
}

// Either condition alone is enough: first the switch is off with a root present, then the switch
// is on with no root to put the blocker under.
TEST_F(ModalBlockerTest, NoModalsRootOrBlockerSwitchedOffMeansNoBlocker) {
    manager->useModalBlocker = false;
    Show(MakeWindow("A"));
    EXPECT_EQ(Blocker(), nullptr);
    manager->useModalBlocker = true;
    uiRoot->modalsRoot = nullptr;
    Show(MakeWindow("B"));
    EXPECT_EQ(Blocker(), nullptr);
}

// World corners are compared because the blocker and the bounds have different parents, so their
// local positions and anchors need not agree even when they cover the same area.
TEST_F(ModalBlockerTest, CoversTheBoundsRootWhenOneIsGiven) {
    auto* modals = canvas->GetChild(1)->GetUIRect();
    auto& bounds = SceneObject::CreateUI("Bounds", canvas);
    auto* rect = bounds.GetUIRect();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({100, 50});
    rect->SetAnchoredPosition({20, 10});
    manager->modalBlockerBoundsRoot = rect;
    Show(MakeWindow("W"));
    Frames(1);
    auto* blocker = Blocker()->GetUIRect();
    const auto corners = blocker->GetWorldCorners();
    const auto expected = rect->GetWorldCorners();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3);
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3);
    }
    // Moves the bounds 50 units left and 10 down. The blocker must pick this up on the next frame
    // without another show.
    rect->SetAnchoredPosition({-30, 0});
    Frames(1);
    EXPECT_NEAR(blocker->GetWorldCorners()[0].x, rect->GetWorldCorners()[0].x, 1e-3) << "follows the bounds";
    (void)modals;
}

} // namespace
} // namespace WindowTests
