#pragma once
// A page of the debug console: named integer options, each read and written through its own
// getter and setter, shown in the order they were added.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Services::DebugConsole {

struct IntOption {
    std::string name;
    std::function<int()> get;
    std::function<void(int)> set;
};

class OptionsPage {
public:
    explicit OptionsPage(std::string title = "Options") : title_(std::move(title)) {}

    // InvalidArgumentError for an empty name, a name already on the page, or a missing getter or setter.
    void AddIntOption(std::string name, std::function<int()> get, std::function<void(int)> set);

    const std::string& Title() const { return title_; }
    const std::vector<IntOption>& Options() const { return options_; }
    // Null when the page has no such option.
    const IntOption* Find(std::string_view name) const;

    // KeyNotFoundError for an unknown name.
    int Get(std::string_view name) const;
    void Set(std::string_view name, int value);

private:
    const IntOption& Checked(std::string_view name) const;

    std::string title_;
    std::vector<IntOption> options_;
};

} // namespace Platform::Services::DebugConsole
