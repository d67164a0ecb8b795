/*
 * Builds windows by hand from scene objects and checks how they open, close and react to their
 * buttons. The message, input and settings components sit on the same object as a Window and work
 * through a reference the test assigns. Clicks are raised directly on the button's event, so no
 * pointer input or frame step is involved. The manager is read back to confirm that its list of
 * open windows follows opening, closing and destruction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/appkit/Runtime/Windows/InputWindow.h"
#include "foundation/appkit/Runtime/Windows/MessageWindow.h"
#include "foundation/appkit/Runtime/Windows/SettingsWindow.h"
#include "foundation/appkit/Runtime/Windows/Window.h"
#include "foundation/appkit/Runtime/Windows/WindowManager.h"
#include "platform/UI/Button.h"
#include "platform/UI/Text.h"
#include "tests/foundation/appkit/Runtime/ToolkitFixture.h"

namespace {

using App::Windows::Window;
using App::Windows::WindowManager;
using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using Platform::UI::Button;
using Platform::UI::Text;

class WindowsTest : public ToolkitTests::ToolkitFixture {
protected:
    // A window object with a background and a submit button, and optionally a close button.
    static Window& MakeWindow(const std::string& name, bool withClose = false) {
        auto& root = SceneObject::CreateUI(name);
        // The window is returned before Initialize has been called. Tests that open it directly
        // call that themselves, while the others go through their message, input or settings
        // component.
        auto& window = root.AddComponent<Window>();
        window.backgroundButton = MakeButton("background", root);
        window.submitButton = MakeButton("submit", root);
        // Without the flag closeButton stays unset, and such a window must still initialize and
        // open.
        if (withClose)
            window.closeButton = MakeButton("close", root);
        return window;
    }
    static Button& MakeButton(const std::string& name, SceneObject& parent) {
        auto& object = SceneObject::CreateUI(name, &parent);
        return object.AddComponent<Button>();
    }
    static void Click(Ref<Button> button) { button->onClick.Raise(); }
};

TEST_F(WindowsTest, WindowIsRegisteredExactlyWhileOpen) {
    auto& window = MakeWindow("dialog", true);
    window.Initialize();
    EXPECT_FALSE(window.IsOpen());
    EXPECT_FALSE(WindowManager::IsAnyWindowOpen());
    // GetTopWindow returns a reference and has no null to give, so asking with nothing open
    // throws.
    EXPECT_THROW(WindowManager::GetTopWindow(), Platform::InvalidOperationError);

    window.Open();
    EXPECT_TRUE(WindowManager::IsAnyWindowOpen());
    EXPECT_EQ(&WindowManager::GetTopWindow(), &window);

    struct Case {
        const char* name;
        // A pointer to member lets one loop body click either button of the same window.
        Ref<Button> Window::*button;
    };
    const Case closers[] = {{"background", &Window::backgroundButton}, {"close", &Window::closeButton}};
    for (const auto& c : closers) {
        SCOPED_TRACE(c.name);
        // In the first pass the window is already open from above, so this is a second Open in a
        // row. The single click below must still leave the manager empty, which means that opening
        // twice may not register the window twice.
        window.Open();
        Click(window.*c.button);
        EXPECT_FALSE(window.IsOpen());
        EXPECT_FALSE(WindowManager::IsAnyWindowOpen());
    }
}

TEST_F(WindowsTest, TopWindowIsTheFirstOpenedAndDestroyedWindowsDropOut) {
    auto& first = MakeWindow("first");
    auto& second = MakeWindow("second");
    first.Initialize();
    second.Initialize();
    // Opening in the reverse of creation and initialization order shows that only the order of
    // opening decides which window is on top.
    second.Open();
    first.Open();
    EXPECT_EQ(&WindowManager::GetTopWindow(), &second);
    // The window is destroyed while open, without a close and without a frame step, and the very
    // next read must already skip it.
    Platform::Engine::Destroy(second.Object());
    EXPECT_EQ(&WindowManager::GetTopWindow(), &first);
}

TEST_F(WindowsTest, WindowWithoutBackgroundButtonIsRefused) {
    // This window has no buttons assigned, and the failure must surface in Initialize rather than
    // at a later click.
    auto& window = SceneObject::CreateUI("bare").AddComponent<Window>();
    EXPECT_THROW(window.Initialize(), Platform::InvalidOperationError);
}

TEST_F(WindowsTest, MessageWindowShowsMessageAndRunsItsActionOnce) {
    auto& window = MakeWindow("message");
    auto& message = window.Object().AddComponent<App::Windows::MessageWindow>();
    message.window = window;
    message.messageText = SceneObject::CreateUI("text", &window.Object()).AddComponent<Text>();
    message.submitButtonText = window.submitButton->Object().AddComponent<Text>();
    int submitted = 0;
    // The text and the action are set after Open has already shown the window, so both setters
    // must take effect on an open window.
    message.Open("Saved").SetOkText("Fine").SetOkAction([&] { ++submitted; });
    EXPECT_TRUE(window.IsOpen());
    EXPECT_EQ(message.messageText->text(), "Saved");
    EXPECT_EQ(message.submitButtonText->text(), "Fine");

    // SetOkAction is not called again, so the count of 1 also shows that the action survives a
    // second Open.
    message.Open("Again");
    Click(window.submitButton);
    EXPECT_EQ(submitted, 1) << "reopening does not add a second listener";
    EXPECT_FALSE(window.IsOpen());

    // With an empty action the click has nothing to run, but it must still close the window.
    message.SetOkAction({});
    message.Open("No action");
    EXPECT_NO_THROW(Click(window.submitButton));
    EXPECT_FALSE(window.IsOpen());
}

TEST_F(WindowsTest, InputWindowSubmitsCurrentTextByButtonOrEnter) {
    struct Case {
        const char* name;
        bool byEnter;
    };
    for (const Case c : {Case{"submit button", false}, Case{"enter key", true}}) {
        SCOPED_TRACE(c.name);
        // Each case gets its own window, and the last check of the body confirms that it is closed
        // before the next one is built.
        auto& window = MakeWindow(std::string("prompt ") + c.name);
        auto& prompt = window.Object().AddComponent<App::Windows::InputWindow>();
        prompt.window = window;
        prompt.inputField =
            SceneObject::CreateUI("field", &window.Object()).AddComponent<App::Windows::InputField>();
        std::vector<std::string> submitted;
        // The callback writes to this iteration's vector by reference, so the model must not
        // submit after the loop body ends.
        auto model = std::make_shared<App::Windows::InputWindowModel>(
            [&](const std::string& text) { submitted.push_back(text); });
        // The value is set before Initialize, so finding it in the field proves that binding
        // copies the model's current text. The later SetText checks the opposite direction, from
        // field to model.
        model->InputText.SetValue("draft");
        prompt.Initialize(model);
        prompt.Open();
        EXPECT_EQ(prompt.inputField->text(), "draft");
        EXPECT_TRUE(prompt.inputField->IsFocused());

        prompt.inputField->SetText("final name");
        EXPECT_EQ(model->InputText.Value(), "final name");
        if (c.byEnter)
            prompt.inputField->Submit();
        else
            Click(window.submitButton);
        EXPECT_EQ(submitted, std::vector<std::string>{"final name"});
        EXPECT_FALSE(window.IsOpen());
    }
}

TEST_F(WindowsTest, SettingsWindowKeepsOnlyTheButtonsOfTheLastMap) {
    auto& window = MakeWindow("settings");
    auto& settings = window.Object().AddComponent<App::Windows::SettingsWindow>();
    settings.window = window;
    settings.buttonsRoot = SceneObject::CreateUI("buttons", &window.Object());
    settings.buttonTemplate =
        Platform::Engine::Template{"Entry",
                                   [](SceneObject& root) {
                                       root.AddComponent<Button>();
                                       SceneObject::CreateUI("label", &root).AddComponent<Text>();
                                   },
                                   true};
    std::vector<std::string> ran;
    // The name is copied into the returned closure because the parameter is gone by the time a
    // button runs it; only the result list is shared by reference.
    auto action = [&ran](std::string name) { return [&ran, name] { ran.push_back(name); }; };
    settings.Initialize({{"Sound", action("sound")}, {"Music", action("music")}});
    // The second map replaces the first with no frame step in between. Old buttons that lingered
    // until the end of the frame would appear as extra labels, five instead of three.
    settings.Initialize(
        {{"Reset", action("reset")}, {"Credits", action("credits")}, {"Rate", action("rate")}});
    EXPECT_FALSE(window.IsOpen());

    auto buttons = settings.buttonsRoot->Children();
    std::vector<std::string> labels;
    for (auto* button : buttons)
        labels.push_back(button->GetComponentInChildren<Text>(true)->text());
    EXPECT_EQ(labels, (std::vector<std::string>{"Reset", "Credits", "Rate"}));

    settings.Open();
    // The pointers were collected before Open, so opening must keep the existing buttons. Index 1
    // is "Credits", as the children follow the order of the map.
    buttons[1]->GetComponent<Button>()->onClick.Raise();
    EXPECT_EQ(ran, std::vector<std::string>{"credits"});
    EXPECT_FALSE(window.IsOpen());
}

} // namespace
