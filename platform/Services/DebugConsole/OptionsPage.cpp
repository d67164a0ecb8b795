#include "platform/Services/DebugConsole/OptionsPage.h"

#include <algorithm>

#include "platform/Core/Errors.h"

namespace Platform::Services::DebugConsole {

void OptionsPage::AddIntOption(std::string name, std::function<int()> get, std::function<void(int)> set) {
    if (name.empty())
        throw InvalidArgumentError("An option needs a name.", "name");
    if (Find(name) != nullptr)
        throw InvalidArgumentError("The page already has an option \"" + name + "\".", "name");
    if (!get)
        throw InvalidArgumentError("The option \"" + name + "\" needs a getter.", "get");
    if (!set)
        throw InvalidArgumentError("The option \"" + name + "\" needs a setter.", "set");
    options_.push_back(IntOption{std::move(name), std::move(get), std::move(set)});
}

const IntOption* OptionsPage::Find(std::string_view name) const {
    auto it =
        std::find_if(options_.begin(), options_.end(), [name](const IntOption& o) { return o.name == name; });
    return it == options_.end() ? nullptr : &*it;
}

const IntOption& OptionsPage::Checked(std::string_view name) const {
    const IntOption* option = Find(name);
    if (option == nullptr)
        throw KeyNotFoundError("The debug console page has no option \"" + std::string(name) + "\".");
    return *option;
}

int OptionsPage::Get(std::string_view name) const {
    return Checked(name).get();
}

void OptionsPage::Set(std::string_view name, int value) {
    Checked(name).set(value);
}

} // namespace Platform::Services::DebugConsole
