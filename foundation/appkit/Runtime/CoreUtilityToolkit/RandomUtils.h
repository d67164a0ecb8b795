#pragma once
// Weighted random choice in one pass: each item ends chosen with probability weight / total.
// An empty range gives T's default.
#include <concepts>
#include <ranges>
#include <type_traits>

#include "foundation/appkit/Runtime/CoreUtilityToolkit/IRandomSource.h"

namespace App::CoreUtilityToolkit {

class RandomUtils {
public:
    // The toolkit's shared generator.
    static IRandomSource& Source();

    // Integer weights draw an integer below the running total; float weights a float up to it.
    template <std::ranges::input_range R, class Weight>
    requires std::invocable < const Weight&, const std::ranges::range_value_t<R>
    & > static std::ranges::range_value_t<R> Random(const R& items, const Weight& weight,
                                                    IRandomSource& random = Source()) {
        using T = std::ranges::range_value_t<R>;
        using W = std::invoke_result_t<const Weight&, const T&>;
        T choice{};
        if constexpr (std::integral<W>) {
            long long total = 0;
            for (const auto& item : items) {
                long long next = total + static_cast<long long>(weight(item));
                // A running total of 0 or less has nothing to draw from: the item is taken.
                long long r = next > 0 ? DrawBelow(random, next) : 0;
                if (!(r < total))
                    choice = item;
                total = next;
            }
        } else {
            double total = 0;
            for (const auto& item : items) {
                double next = total + static_cast<double>(weight(item));
                double r = random.NextDouble() * next;
                if (!(r < total))
                    choice = item;
                total = next;
            }
        }
        return choice;
    }

private:
    static long long DrawBelow(IRandomSource& random, long long bound) {
        if (bound <= 0x7fffffff)
            return random.Next(0, static_cast<int>(bound));
        return static_cast<long long>(random.NextDouble() * static_cast<double>(bound));
    }
};

} // namespace App::CoreUtilityToolkit
