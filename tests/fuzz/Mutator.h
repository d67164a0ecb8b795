#pragma once
// The mutations every fuzz test applies to its seeds: byte edits, splices, and the fault classes
// that readers of outside data have got wrong before (deep nesting, numbers at and past the
// integer limits, invalid UTF-8, other encodings, truncation). Deterministic for a seed.
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace Fuzz {

class Mutator {
public:
    explicit Mutator(std::uint64_t seed, std::vector<std::string> dictionary = {});

    // One to four mutations of input; other corpus entries may be spliced in.
    std::string Mutate(const std::string& input, const std::vector<std::string>& corpus);

    std::uint64_t Next() { return random_(); }
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random_() % n); }
    bool OneIn(std::size_t n) { return Below(n) == 0; }

    // Numbers that sit on or just past a limit of some integer or float type, or of the game.
    static const std::vector<std::string>& InterestingNumbers();

private:
    void MutateOnce(std::string& text, const std::vector<std::string>& corpus);
    std::size_t Position(const std::string& text) { return Below(text.size() + 1); }

    std::mt19937_64 random_;
    std::vector<std::string> dictionary_;
};

// A stable hash of the bytes, to derive choices (taps, legacy values) from an input.
std::uint64_t Hash(std::string_view bytes);

} // namespace Fuzz
