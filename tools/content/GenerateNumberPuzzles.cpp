// Writes number-puzzles/number-puzzle-1.json ... -440.json: false equations of single digits
// that the numbers board makes true by moving exactly one or two sticks. Every equation text is
// played on the numbers board itself; only puzzles with exactly one answer are kept. Levels ramp
// from few possible moves to many, one-stick puzzles first and two-stick ones mixed in more and
// more. Usage: content-numbers OUTPUT_DIR
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/Core/Log.h"
#include "tools/content/NumberBoardSearch.h"

namespace {

constexpr int LevelCount = 440;
constexpr int Move2Count = 180;
constexpr int Move1OnlyLevels = 40; // the first levels teach one-stick moves alone

struct Candidate {
    std::string puzzle;
    std::string solution;
    int moves = 0;
    double difficulty = 0;
};

std::int64_t Choose(std::int64_t n, std::int64_t k) {
    std::int64_t r = 1;
    for (std::int64_t i = 0; i < k; ++i)
        r = r * (n - i) / (i + 1);
    return r;
}

int Sticks(char digit) {
    static constexpr int count[] = {6, 2, 5, 5, 4, 5, 6, 3, 7, 6};
    return count[digit - '0'];
}

// How hard an answer is to see: the number of arrangements the player may try (ways to take k of
// the sticks and fill k of the free segment places), raised when the answer turns the sign or
// changes more than one digit.
double Difficulty(const std::string& puzzle, const std::string& solution, int moves) {
    const bool plus = puzzle[1] == '+';
    int sticks = (plus ? 1 : 0);
    for (int i : {0, 2, 4})
        sticks += Sticks(puzzle[static_cast<std::size_t>(i)]);
    const int free = 21 - (sticks - (plus ? 1 : 0)) + (plus ? 0 : 1);
    double d = static_cast<double>(Choose(sticks, moves) * Choose(free, moves));
    if (puzzle[1] != solution[1])
        d *= 1.5;
    int changed = 0;
    for (int i : {0, 2, 4})
        changed += puzzle[static_cast<std::size_t>(i)] != solution[static_cast<std::size_t>(i)] ? 1 : 0;
    return d * (1 + 0.25 * std::max(0, changed - 1));
}

// The same puzzle with its operands swapped reads as its mirror image.
bool Mirrors(const Candidate& a, const Candidate& b) {
    return a.puzzle == b.puzzle || a.solution == b.solution ||
           (a.puzzle[1] == b.puzzle[1] && a.puzzle[0] == b.puzzle[2] && a.puzzle[2] == b.puzzle[0] &&
            a.puzzle[4] == b.puzzle[4]);
}

// count candidates spread evenly over the sorted list, easiest first.
std::vector<Candidate> Spread(std::vector<Candidate> pool, int count) {
    std::stable_sort(pool.begin(), pool.end(),
                     [](const Candidate& a, const Candidate& b) { return a.difficulty < b.difficulty; });
    std::vector<Candidate> picked;
    for (int j = 0; j < count; ++j)
        picked.push_back(pool[static_cast<std::size_t>(static_cast<std::int64_t>(j) *
                                                       static_cast<std::int64_t>(pool.size()) / count)]);
    return picked;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: content-numbers OUTPUT_DIR\n";
        return 2;
    }
    Platform::Log::SetStderrEnabled(false);
    Content::HeadlessBoard host;
    std::vector<Candidate> move1;
    std::vector<Candidate> move2;
    for (int a = 0; a <= 9; ++a)
        for (char sign : {'+', '-'})
            for (int b = 0; b <= 9; ++b)
                for (int c = 0; c <= 9; ++c) {
                    const std::string text{static_cast<char>('0' + a), sign, static_cast<char>('0' + b), '=',
                                           static_cast<char>('0' + c)};
                    if (Content::ReadLayout(host, text).IsTrue())
                        continue;
                    const auto wins1 = Content::FindNumberBoardWins(host, text, 1);
                    if (wins1.size() == 1) {
                        move1.push_back({text, wins1.front(), 1, Difficulty(text, wins1.front(), 1)});
                        continue;
                    }
                    if (!wins1.empty())
                        continue;
                    // A two-stick puzzle that one stick could solve would mislead.
                    const auto wins2 = Content::FindNumberBoardWins(host, text, 2);
                    if (wins2.size() == 1)
                        move2.push_back({text, wins2.front(), 2, Difficulty(text, wins2.front(), 2)});
                }

    auto ones = Spread(move1, LevelCount - Move2Count);
    auto twos = Spread(move2, Move2Count);
    // Where the two-stick puzzles go: none at first, then a share that grows towards the end.
    std::vector<Candidate> levels;
    std::size_t i1 = 0;
    std::size_t i2 = 0;
    auto dueTwos = [](int level) {
        if (level < Move1OnlyLevels)
            return 0;
        const double x = static_cast<double>(level - Move1OnlyLevels) / (LevelCount - Move1OnlyLevels);
        return static_cast<int>(std::floor(Move2Count * std::pow(x, 1.5)));
    };
    for (int level = 0; level < LevelCount; ++level) {
        const bool two = i2 < twos.size() && (dueTwos(level + 1) > static_cast<int>(i2) || i1 >= ones.size());
        auto& source = two ? twos : ones;
        auto& index = two ? i2 : i1;
        // Skip ahead past a mirror image of the previous level; the skipped one comes next.
        if (!levels.empty() && Mirrors(levels.back(), source[index]))
            for (std::size_t j = index + 1; j < source.size(); ++j)
                if (!Mirrors(levels.back(), source[j])) {
                    std::swap(source[index], source[j]);
                    break;
                }
        levels.push_back(source[index++]);
    }

    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    for (std::size_t n = 0; n < levels.size(); ++n) {
        const auto& k = levels[n];
        std::ofstream out(dir / ("number-puzzle-" + std::to_string(n + 1) + ".json"), std::ios::binary);
        out << "{\n  \"puzzle\": \"" << k.puzzle << "\",\n  \"solution\": \"" << k.solution
            << "\",\n  \"type\": \"" << (k.moves == 1 ? "MOVE1" : "MOVE2") << "\"\n}\n";
    }
    std::cout << "number puzzles: " << levels.size() << " (MOVE1 " << i1 << ", MOVE2 " << i2
              << "; unique-answer pool " << move1.size() << " and " << move2.size() << ")\n";
    return 0;
}
