#include "platform/Services/DebugConsole/DebugConsole.h"

#include <charconv>
#include <climits>
#include <exception>

#include "platform/Async/FrameScheduler.h"
#include "platform/Core/Errors.h"
#include "platform/Core/Log.h"
#include "platform/Engine/Input.h"

namespace Platform::Services::DebugConsole {

using Engine::Input;
using Engine::Key;

namespace {

struct State {
    std::shared_ptr<OptionsPage> page;
    bool open = false;
    int selected = -1;
    std::string entry;
    std::optional<Async::FrameScheduler::TickerId> ticker;
};

State& S() {
    static State state;
    return state;
}

Engine::Signal<>& ChangedSignal() {
    static Engine::Signal<> changed;
    return changed;
}

void NotifyChanged() {
    ChangedSignal().Raise();
}

const IntOption* OptionAt(int index) {
    if (!S().page || index < 0 || index >= static_cast<int>(S().page->Options().size()))
        return nullptr;
    return &S().page->Options()[static_cast<std::size_t>(index)];
}

void Report(const std::string& what, const IntOption& option) {
    try {
        throw;
    } catch (const std::exception& failure) {
        Log::Error("DebugConsole: " + what + " of \"" + option.name + "\" failed: " + failure.what());
    } catch (...) {
        Log::Error("DebugConsole: " + what + " of \"" + option.name + "\" failed.");
    }
}

void Apply(const IntOption& option, int value) {
    try {
        option.set(value);
    } catch (...) {
        Report("writing", option);
    }
    NotifyChanged();
}

void Step(int index, int delta) {
    const IntOption* option = OptionAt(index);
    if (option == nullptr)
        return;
    std::optional<int> current = DebugConsole::Value(index);
    if (!current)
        return;
    long long next = static_cast<long long>(*current) + delta;
    if (next > INT_MAX || next < INT_MIN)
        return;
    Apply(*option, static_cast<int>(next));
}

constexpr std::pair<Key, char> kDigitKeys[] = {
    {Key::Alpha0, '0'}, {Key::Alpha1, '1'}, {Key::Alpha2, '2'}, {Key::Alpha3, '3'}, {Key::Alpha4, '4'},
    {Key::Alpha5, '5'}, {Key::Alpha6, '6'}, {Key::Alpha7, '7'}, {Key::Alpha8, '8'}, {Key::Alpha9, '9'},
};

} // namespace

bool DebugConsole::IsInitialized() {
    return S().page != nullptr;
}

void DebugConsole::Initialize(std::shared_ptr<OptionsPage> page) {
    if (!page)
        throw ArgumentNullError("page");
    if (IsInitialized()) {
        Log::Warning("DebugConsole: already initialized; the new page is ignored.");
        return;
    }
    S().page = std::move(page);
    S().selected = S().page->Options().empty() ? -1 : 0;
    S().ticker = Async::FrameScheduler::Main().AddTicker(Async::FramePhase::Update, [] { PollKeys(); });
    Log::Info("DebugConsole: initialized with " + std::to_string(S().page->Options().size()) + " options.");
}

std::shared_ptr<OptionsPage> DebugConsole::Page() {
    return S().page;
}

bool DebugConsole::IsOpen() {
    return S().open;
}

void DebugConsole::Open() {
    if (!IsInitialized() || S().open)
        return;
    S().open = true;
    S().entry.clear();
    NotifyChanged();
}

void DebugConsole::Close() {
    if (!S().open)
        return;
    S().open = false;
    S().entry.clear();
    NotifyChanged();
}

void DebugConsole::Toggle() {
    if (S().open)
        Close();
    else
        Open();
}

int DebugConsole::SelectedIndex() {
    return S().selected;
}

void DebugConsole::Select(int index) {
    if (OptionAt(index) == nullptr || index == S().selected)
        return;
    S().selected = index;
    S().entry.clear();
    NotifyChanged();
}

std::optional<int> DebugConsole::Value(int index) {
    const IntOption* option = OptionAt(index);
    if (option == nullptr)
        return std::nullopt;
    try {
        return option->get();
    } catch (...) {
        Report("reading", *option);
        return std::nullopt;
    }
}

void DebugConsole::Increment(int index) {
    Step(index, +1);
}

void DebugConsole::Decrement(int index) {
    Step(index, -1);
}

void DebugConsole::SetValue(int index, int value) {
    if (const IntOption* option = OptionAt(index))
        Apply(*option, value);
}

const std::string& DebugConsole::Entry() {
    return S().entry;
}

void DebugConsole::Type(char character) {
    std::string& entry = S().entry;
    bool digit = character >= '0' && character <= '9';
    bool sign = character == '-' && entry.empty();
    // An int has at most ten digits; longer text could never be applied.
    if ((!digit && !sign) || entry.size() >= 11)
        return;
    entry.push_back(character);
    NotifyChanged();
}

void DebugConsole::Backspace() {
    if (S().entry.empty())
        return;
    S().entry.pop_back();
    NotifyChanged();
}

bool DebugConsole::CommitEntry() {
    std::string entry = std::move(S().entry);
    S().entry.clear();
    const IntOption* option = OptionAt(S().selected);
    if (option == nullptr || entry.empty()) {
        NotifyChanged();
        return false;
    }
    int value = 0;
    auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
    if (error != std::errc() || end != entry.data() + entry.size()) {
        Log::Warning("DebugConsole: \"" + entry + "\" is not a value for \"" + option->name + "\".");
        NotifyChanged();
        return false;
    }
    Apply(*option, value);
    return true;
}

Engine::Signal<>& DebugConsole::Changed() {
    return ChangedSignal();
}

void DebugConsole::PollKeys() {
    if (!IsInitialized())
        return;
    if (Input::GetKeyDown(Key::F12) || Input::GetKeyDown(Key::Backquote)) {
        Toggle();
        return;
    }
    if (!S().open)
        return;
    const int count = static_cast<int>(S().page->Options().size());
    if (count > 0 && Input::GetKeyDown(Key::UpArrow))
        Select((S().selected + count - 1) % count);
    if (count > 0 && Input::GetKeyDown(Key::DownArrow))
        Select((S().selected + 1) % count);
    if (Input::GetKeyDown(Key::LeftArrow) || Input::GetKeyDown(Key::KeypadMinus))
        Decrement(S().selected);
    if (Input::GetKeyDown(Key::RightArrow) || Input::GetKeyDown(Key::KeypadPlus))
        Increment(S().selected);
    for (auto [key, character] : kDigitKeys)
        if (Input::GetKeyDown(key))
            Type(character);
    if (Input::GetKeyDown(Key::Minus))
        Type('-');
    if (Input::GetKeyDown(Key::Backspace))
        Backspace();
    if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::KeypadEnter))
        CommitEntry();
}

void DebugConsole::ResetForTests() {
    if (S().ticker)
        Async::FrameScheduler::Main().RemoveTicker(*S().ticker);
    S() = State{};
    ChangedSignal().Clear();
}

} // namespace Platform::Services::DebugConsole
