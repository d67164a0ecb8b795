#pragma once
// Small algorithms over ranges and maps.
#include <ranges>
#include <utility>

namespace App::CoreUtilityToolkit {

class CollectionHelper {
public:
    template <std::ranges::input_range R, class Action> static void ForEach(R&& items, Action&& action) {
        for (auto&& item : items)
            action(item);
    }

    // Adds the pairs whose key dic lacks; values already in dic stay.
    template <class Map, class Other> static void AddRangeNewOnly(Map& dic, const Other& dicToAdd) {
        for (const auto& [key, value] : dicToAdd)
            dic.try_emplace(key, value);
    }
};

} // namespace App::CoreUtilityToolkit
