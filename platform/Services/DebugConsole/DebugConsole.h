#pragma once
// The in-game debug console. Once initialized with an options page, F12 or the backquote opens and
// closes it. While it is open:
//   Up / Down          select an option
//   Left / Right, keypad - / +   step the selected option by one
//   digits, "-"        type a value for the selected option; Backspace erases, Return applies it
// The overlay (DebugConsoleOverlay) draws the same state with - and + buttons and calls the same
// operations; the logic here runs without it.
//
// Failures of an option's getter or setter are logged, never thrown into the frame loop.
// Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Engine/Signal.h"
#include "platform/Services/DebugConsole/OptionsPage.h"

namespace Platform::Services::DebugConsole {

class DebugConsole {
public:
    static bool IsInitialized();
    // Starts the console with its page and begins listening for the keys. A second call is ignored
    // (logged): the page stays the first one.
    static void Initialize(std::shared_ptr<OptionsPage> page);
    // Null before Initialize.
    static std::shared_ptr<OptionsPage> Page();

    static bool IsOpen();
    static void Open();
    static void Close();
    static void Toggle();

    // The selected option's index; 0 on a page with options, -1 on an empty one.
    static int SelectedIndex();
    static void Select(int index);
    // The option's current value; nullopt when it has none or the getter fails.
    static std::optional<int> Value(int index);
    static void Increment(int index);
    static void Decrement(int index);
    static void SetValue(int index, int value);

    // Typed entry for the selected option.
    static const std::string& Entry();
    static void Type(char character); // digits, and "-" as the first character
    static void Backspace();
    // Applies the entry to the selected option and clears it. False (logged) for an entry that is
    // not an integer of the option's range.
    static bool CommitEntry();

    // Raised after anything the overlay shows has changed (open state, selection, entry, a value).
    static Engine::Signal<>& Changed();

    // Runs the key handling of one frame; the console's own ticker calls it in the Update phase.
    static void PollKeys();

    static void ResetForTests();
};

} // namespace Platform::Services::DebugConsole
