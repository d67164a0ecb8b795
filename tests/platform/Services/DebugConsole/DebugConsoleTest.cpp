/*
 * Tests the debug console through its functions, through key presses and through its on-screen
 * overlay. Options are pairs of a getter and a setter on a page, so the console reads and writes
 * the fixture's own integers. Keys take effect only when a frame is stepped, and only after
 * Initialize has supplied a page. Console and engine state is global and is reset around each
 * test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "platform/Core/Errors.h"
#include "platform/Core/Log.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/Input.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Services/DebugConsole/DebugConsole.h"

namespace {

using namespace Platform::Services::DebugConsole;
using Platform::Engine::Input;
using Platform::Engine::Key;

class DebugConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Engine::ResetForTests();
        DebugConsole::ResetForTests();
        // The order of adding sets the indices: ShapesLevel is 0 and selected at first,
        // NumbersLevel is 1. The functions capture the fixture, so the console must drop the page
        // before the fixture goes, which TearDown sees to.
        page = std::make_shared<OptionsPage>();
        page->AddIntOption(
            "ShapesLevel", [this] { return shapes; }, [this](int v) { shapes = v; });
        page->AddIntOption(
            "NumbersLevel", [this] { return numbers; }, [this](int v) { numbers = v; });
    }
    void TearDown() override {
        DebugConsole::ResetForTests();
        Platform::Engine::ResetForTests();
    }
    static void Press(const std::vector<Key>& keys) {
        for (Key key : keys) {
            Input::PressKey(key);
            // Each key is held for one frame of its own and then released, so repeated keys count
            // as separate presses.
            Platform::Engine::FrameLoop::Step(1.0 / 60.0);
            Input::ReleaseKey(key);
        }
    }

    std::shared_ptr<OptionsPage> page;
    int shapes = 3;
    int numbers = 10;
};

TEST_F(DebugConsoleTest, KeysOpenTheConsoleOnlyOnceInitialized) {
    Press({Key::F12});
    EXPECT_FALSE(DebugConsole::IsOpen());
    EXPECT_FALSE(DebugConsole::IsInitialized());

    DebugConsole::Initialize(page);
    Press({Key::F12});
    EXPECT_TRUE(DebugConsole::IsOpen());
    Press({Key::Backquote});
    EXPECT_FALSE(DebugConsole::IsOpen());

    // These keys would step shapes to 4 and then set it to 5 if a closed console still listened.
    Press({Key::RightArrow, Key::Alpha5, Key::Return});
    EXPECT_EQ(shapes, 3) << "a closed console takes no keys";
}

TEST_F(DebugConsoleTest, KeysStepSelectAndTypeValues) {
    DebugConsole::Initialize(page);
    Press({Key::F12});
    struct Case {
        const char* name;
        std::vector<Key> keys;
        int shapes;
        int numbers;
    };
    // The cases run in order on one console, and each starts from the values and selection the
    // last one left. Shapes goes 3 to 5 to 4, then Down moves to numbers, which goes 10, 11, 120
    // and 4. Up returns to shapes for the entry -2, and the lone sign leaves it there.
    const std::vector<Case> cases = {
        {"right steps up", {Key::RightArrow, Key::KeypadPlus}, 5, 10},
        {"left steps down", {Key::LeftArrow}, 4, 10},
        {"down selects the next option", {Key::DownArrow, Key::RightArrow}, 4, 11},
        {"typed value", {Key::Alpha1, Key::Alpha2, Key::Alpha0, Key::Return}, 4, 120},
        {"backspace erases", {Key::Alpha4, Key::Alpha7, Key::Backspace, Key::Return}, 4, 4},
        {"negative entry wraps the selection up",
         {Key::UpArrow, Key::Minus, Key::Alpha2, Key::Return},
         -2,
         4},
        {"a lone sign is no value", {Key::Minus, Key::Return}, -2, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Press(c.keys);
        EXPECT_EQ(shapes, c.shapes);
        EXPECT_EQ(numbers, c.numbers);
        // Return clears the typed text even when it was not a valid value, so nothing leaks into
        // the next entry.
        EXPECT_EQ(DebugConsole::Entry(), "");
    }
}

TEST_F(DebugConsoleTest, EntriesOutsideTheIntRangeAreRefused) {
    DebugConsole::Initialize(page);
    Platform::Log::Capture log;
    // Eleven digits exceed the largest int, 2147483647. The entry must be refused as a whole, not
    // cut down or wrapped, so shapes stays at 3.
    for (char ch : std::string("99999999999"))
        DebugConsole::Type(ch);
    EXPECT_FALSE(DebugConsole::CommitEntry());
    EXPECT_EQ(shapes, 3);
    EXPECT_TRUE(log.ContainsSubstring("is not a value for \"ShapesLevel\""));

    DebugConsole::SetValue(0, INT_MAX);
    // Adding 1 to INT_MAX would be undefined behaviour in C++, so the value has to stay where it
    // is.
    DebugConsole::Increment(0);
    EXPECT_EQ(shapes, INT_MAX) << "no overflow past the top";
}

TEST_F(DebugConsoleTest, FailingOptionsAreLoggedNotThrown) {
    auto failing = std::make_shared<OptionsPage>();
    // Both functions throw, so reading and writing are each shown to be caught and logged under
    // the option's name.
    failing->AddIntOption(
        "Broken", []() -> int { throw std::runtime_error("no model"); },
        [](int) { throw std::runtime_error("read-only"); });
    DebugConsole::Initialize(failing);
    Platform::Log::Capture log;
    // A failed read gives no value instead of a made-up number.
    EXPECT_EQ(DebugConsole::Value(0), std::nullopt);
    DebugConsole::SetValue(0, 1);
    // Opening and using the console by keys takes the same failures through the frame loop, where
    // an escaping exception would stop the frame.
    Press({Key::F12});
    EXPECT_NO_THROW(Press({Key::RightArrow, Key::Alpha1, Key::Return}));
    EXPECT_TRUE(log.ContainsSubstring("DebugConsole: reading of \"Broken\" failed: no model"));
    EXPECT_TRUE(log.ContainsSubstring("DebugConsole: writing of \"Broken\" failed: read-only"));
}

TEST_F(DebugConsoleTest, SecondInitializeKeepsTheFirstPage) {
    DebugConsole::Initialize(page);
    DebugConsole::Initialize(std::make_shared<OptionsPage>());
    EXPECT_EQ(DebugConsole::Page(), page);
    // Null is refused even though a page is already set and a second page would simply be ignored.
    EXPECT_THROW(DebugConsole::Initialize(nullptr), Platform::ArgumentNullError);
}

TEST_F(DebugConsoleTest, PageRefusesBadOptions) {
    OptionsPage bad;
    auto get = [] { return 0; };
    auto set = [](int) {};
    EXPECT_THROW(bad.AddIntOption("", get, set), Platform::InvalidArgumentError);
    EXPECT_THROW(bad.AddIntOption("A", {}, set), Platform::InvalidArgumentError);
    EXPECT_THROW(bad.AddIntOption("A", get, {}), Platform::InvalidArgumentError);
    // The same name succeeds here, so the refused attempts above left nothing behind. Adding it
    // once more then fails as a duplicate.
    bad.AddIntOption("A", get, set);
    EXPECT_THROW(bad.AddIntOption("A", get, set), Platform::InvalidArgumentError);
    EXPECT_THROW(bad.Get("B"), Platform::KeyNotFoundError);
}

} // namespace

#include "platform/Engine/SceneObject.h"
#include "platform/Services/DebugConsole/DebugConsoleOverlay.h"
#include "platform/UI/Button.h"
#include "platform/UI/Text.h"

namespace {

TEST_F(DebugConsoleTest, OverlayShowsTheOptionsAndItsButtonsStepThem) {
    using Platform::Engine::SceneObject;
    DebugConsole::Initialize(page);
    auto& overlay = DebugConsoleOverlay::Install();
    EXPECT_EQ(&DebugConsoleOverlay::Install(), &overlay) << "one overlay";
    // The overlay is installed, but its panel cannot be found by name until the console opens.
    EXPECT_EQ(SceneObject::Find("Panel"), nullptr) << "hidden while closed";

    DebugConsole::Open();
    SceneObject* row = SceneObject::Find("NumbersLevel");
    ASSERT_NE(row, nullptr);
    // Each row carries its option's name and has two buttons, minus first and plus second, so
    // index 1 is plus.
    auto* plus = row->GetComponentsInChildren<Platform::UI::Button>()[1];
    plus->onClick.Raise();
    plus->onClick.Raise();
    EXPECT_EQ(numbers, 12);
    // Pressing a row's button also selects that row, although index 0 was selected before.
    EXPECT_EQ(DebugConsole::SelectedIndex(), 1);
    std::vector<std::string> texts;
    for (auto* text : row->GetComponentsInChildren<Platform::UI::Text>())
        texts.push_back(text->text());
    // The value text follows both presses, 10 to 12, and the "> " in front marks the selected row.
    EXPECT_EQ(texts, (std::vector<std::string>{"NumbersLevel", "-", "> 12", "+"}));

    DebugConsole::Close();
    EXPECT_EQ(SceneObject::Find("Panel"), nullptr);
}

} // namespace
