#pragma once
// A list of named scene things with a lookup by name, built on first use and then kept: later
// changes of the list are not seen by Dictionary. Names are unique within a list.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Engine/Ref.h"

namespace App::CoreUtilityToolkit {

template <class T> class CachedList {
public:
    std::vector<Platform::Engine::Ref<T>> list;

    const std::map<std::string, Platform::Engine::Ref<T>>& Dictionary() {
        if (!dictionary) {
            dictionary.emplace();
            for (const auto& item : list)
                if (!item.IsMissing())
                    dictionary->emplace(GetName(*item), item);
        }
        return *dictionary;
    }

    std::vector<Platform::Engine::Ref<T>>& List() { return list; }

    // Names of the items that still exist, in list order.
    std::vector<std::string> Variants() const {
        std::vector<std::string> names;
        for (const auto& item : list)
            if (!item.IsMissing())
                names.push_back(GetName(*item));
        return names;
    }

    static std::string GetName(const T& item) { return item.Name(); }

    // The index of key among Variants, or -1.
    int GetIntKey(const std::string& key) const {
        auto names = Variants();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == key)
                return static_cast<int>(i);
        return -1;
    }

private:
    std::optional<std::map<std::string, Platform::Engine::Ref<T>>> dictionary;
};

} // namespace App::CoreUtilityToolkit
