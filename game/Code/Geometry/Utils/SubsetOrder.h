#pragma once
// The k-subsets of the positions 0 .. n-1 in lexicographic order, walked one at a time: the
// first, the next, the subset of a rank and the rank of a subset. The searches walk their subsets
// with it instead of listing them, so that memory stays the same whatever their number, and a
// search split into parts starts each part at its first rank. Counts saturate at the int64
// maximum; ranks below it are exact.
#include <cstdint>
#include <vector>

namespace Marrowfen::Stickwright::Geometry {

class SubsetOrder {
public:
    SubsetOrder(std::int32_t n, std::int32_t k);

    std::int32_t N() const { return n_; }
    std::int32_t K() const { return k_; }
    // C(n, k): 1 for k = 0, 0 when n < k or k < 0.
    std::int64_t Count() const { return Binomial(n_, k_); }
    // C(m, j) for 0 <= m <= n and 0 <= j <= k, saturated.
    std::int64_t Binomial(std::int32_t m, std::int32_t j) const;

    // The k positions of the first subset: 0, 1, ..., k-1.
    void First(std::int32_t* subset) const;
    // Steps to the next subset; false (and the subset unchanged) after the last one.
    bool Next(std::int32_t* subset) const;
    // The subset of the given rank, 0 <= rank < Count().
    void Unrank(std::int64_t rank, std::int32_t* subset) const;
    // The rank of a subset, saturated.
    std::int64_t Rank(const std::int32_t* subset) const;

private:
    std::int32_t n_;
    std::int32_t k_;
    // Pascal's triangle up to n and k, when it is small; else each count is worked out.
    std::vector<std::int64_t> table_;
};

} // namespace Marrowfen::Stickwright::Geometry
