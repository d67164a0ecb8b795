#include "game/Code/Geometry/Utils/SubsetOrder.h"

#include <limits>

#include "game/Code/Geometry/Utils/SolutionFinder.h"

namespace Marrowfen::Stickwright::Geometry {

namespace {
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kTableLimit = std::int64_t{1} << 20;

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    return a > kMax - b ? kMax : a + b;
}
} // namespace

SubsetOrder::SubsetOrder(std::int32_t n, std::int32_t k) : n_(n), k_(k) {
    if (n < 0 || k < 0 || std::int64_t{n + 1} * (k + 1) > kTableLimit)
        return;
    const auto cols = static_cast<std::size_t>(k) + 1;
    table_.assign((static_cast<std::size_t>(n) + 1) * cols, 0);
    for (std::size_t m = 0; m <= static_cast<std::size_t>(n); ++m) {
        table_[m * cols] = 1;
        for (std::size_t j = 1; j < cols && j <= m; ++j)
            table_[m * cols + j] = SaturatingAdd(table_[(m - 1) * cols + j - 1], table_[(m - 1) * cols + j]);
    }
}

std::int64_t SubsetOrder::Binomial(std::int32_t m, std::int32_t j) const {
    if (m < 0 || j < 0 || j > m)
        return 0;
    if (!table_.empty() && m <= n_ && j <= k_)
        return table_[static_cast<std::size_t>(m) * (static_cast<std::size_t>(k_) + 1) +
                      static_cast<std::size_t>(j)];
    return SolutionFinder::CalculateCombinations(m, j);
}

void SubsetOrder::First(std::int32_t* subset) const {
    for (std::int32_t i = 0; i < k_; ++i)
        subset[i] = i;
}

bool SubsetOrder::Next(std::int32_t* subset) const {
    std::int32_t i = k_ - 1;
    while (i >= 0 && subset[i] == n_ - k_ + i)
        --i;
    if (i < 0)
        return false;
    ++subset[i];
    for (std::int32_t j = i + 1; j < k_; ++j)
        subset[j] = subset[j - 1] + 1;
    return true;
}

void SubsetOrder::Unrank(std::int64_t rank, std::int32_t* subset) const {
    // At each place, skip the blocks of subsets that start with a smaller position. A saturated
    // block size is at least its true size and so still larger than any rank below the maximum.
    std::int32_t v = 0;
    for (std::int32_t j = 0; j < k_; ++j) {
        for (;; ++v) {
            const std::int64_t block = Binomial(n_ - 1 - v, k_ - 1 - j);
            if (rank < block)
                break;
            rank -= block;
        }
        subset[j] = v++;
    }
}

std::int64_t SubsetOrder::Rank(const std::int32_t* subset) const {
    // The sum of the blocks skipped, one by one: each is at most the rank itself, so a rank below
    // the maximum never meets a saturated block.
    std::int64_t rank = 0;
    std::int32_t v = 0;
    for (std::int32_t j = 0; j < k_; ++j) {
        for (; v < subset[j]; ++v)
            rank = SaturatingAdd(rank, Binomial(n_ - 1 - v, k_ - 1 - j));
        ++v;
    }
    return rank;
}

} // namespace Marrowfen::Stickwright::Geometry
