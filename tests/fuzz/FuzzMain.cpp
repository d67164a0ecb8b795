// stickwright-fuzz: a seeded mutation loop over one reader of outside data.
//
//   stickwright-fuzz READER [--inputs N] [--seconds S] [--seed N] [--limit S] [--failures DIR]
//   stickwright-fuzz --list
//
// It runs every seed and reproducer of the reader, then N mutated inputs (or as many as fit in S
// seconds), and fails on the first input that breaks the reader's contract or runs past the
// per-input limit. With --failures, a failing input is written there; the last input is always
// at DIR/last-input while it runs, so a crash leaves it behind.
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/Core/Log.h"
#include "tests/fuzz/Mutator.h"
#include "tests/fuzz/Reader.h"

namespace {

using Clock = std::chrono::steady_clock;

// Returns 2 for a wrong command line, so callers can tell it from 1, which means that an input
// failed.
int Usage() {
    std::cerr << "usage: stickwright-fuzz READER [--inputs N] [--seconds S] [--seed N] [--limit S] "
                 "[--failures DIR]\n"
                 "       stickwright-fuzz --list\n";
    return 2;
}

// Accepts a whole decimal number of zero or more. strtoll does not clear errno, so it is zeroed
// first to make an overflow visible. The end pointer rejects an empty text and trailing characters
// such as "12x". The output is written even when the result is false.
bool Number(const char* text, long long& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && out >= 0;
}

// Does nothing without a folder, so callers need not check for one. The temporary stream is closed
// at the end of its statement, so the bytes have left the program's buffer before the reader runs.
void Save(const std::filesystem::path& folder, const std::string& name, const std::string& input) {
    if (folder.empty())
        return;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << input;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Usage();
    const std::string first = argv[1];
    if (first == "--list") {
        for (const auto& r : Fuzz::Readers())
            std::cout << r.name << "\t" << r.summary << "\n";
        return 0;
    }
    // The pointer is used until the end of main, so the list behind Readers() has to outlive this
    // loop.
    const Fuzz::Reader* reader = nullptr;
    for (const auto& r : Fuzz::Readers())
        if (r.name == first)
            reader = &r;
    if (reader == nullptr) {
        std::cerr << "stickwright-fuzz: no reader named '" << first << "' (see --list)\n";
        return 2;
    }
    // Zero seconds means that the number of inputs ends the run; any higher value makes the clock
    // decide and the count is ignored.
    long long inputs = 1000, seconds = 0, seed = 1, limit = 10;
    std::filesystem::path failures;
    for (int i = 2; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc)
            return Usage();
        // Flags come in pairs, so the value is consumed here and a flag without one ends in the
        // usage text.
        const char* value = argv[++i];
        // Handled before the number check, since a path is not a number.
        if (flag == "--failures") {
            failures = value;
            continue;
        }
        long long n = 0;
        if (!Number(value, n))
            return Usage();
        if (flag == "--inputs")
            inputs = n;
        else if (flag == "--seconds")
            seconds = n;
        else if (flag == "--seed")
            seed = n;
        else if (flag == "--limit")
            limit = n;
        else
            return Usage();
    }
    if (!std::getenv("SW_FUZZ_LOG"))
        Platform::Log::SetStderrEnabled(false);
    reader->setUp();

    std::vector<std::string> corpus = reader->seeds();
    // Taken before the corpus grows; it bounds the seed loop and sets how far the corpus may grow.
    const std::size_t seeded = corpus.size();
    // Mixing in the reader's name gives each reader its own sequence for the same --seed, while
    // repeating a seed with the same reader repeats the sequence.
    Fuzz::Mutator mutator(static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15ull + Fuzz::Hash(reader->name),
                          reader->dictionary);
    const auto started = Clock::now();
    long long runs = 0;
    double slowest = 0;

    // Runs one input and returns false once it has reported a failure. The input is saved before
    // the reader sees it, since nothing after a crash would run. The time is compared when the
    // reader has returned, so the limit reports a slow input but does not interrupt it.
    auto runOne = [&](const std::string& input, const std::string& what) -> bool {
        Save(failures, "last-input", input);
        const auto t0 = Clock::now();
        std::optional<std::string> broken;
        try {
            broken = reader->run(input);
        } catch (const std::exception& e) {
            broken = std::string("an exception escaped the reader: ") + e.what();
        } catch (...) {
            broken = "an exception of no standard type escaped the reader";
        }
        const double took = std::chrono::duration<double>(Clock::now() - t0).count();
        slowest = std::max(slowest, took);
        ++runs;
        // A broken contract or an exception keeps its own message even if the input was slow too.
        if (!broken && took > static_cast<double>(limit))
            broken = "one input ran " + std::to_string(took) + " s, past the limit of " +
                     std::to_string(limit) + " s";
        if (broken) {
            // The name comes from the content, so the same failing input lands in the same file on
            // each run.
            const std::string name = reader->name + "-" + std::to_string(Fuzz::Hash(input)) + ".input";
            Save(failures, name, input);
            std::cerr << "fuzz." << reader->name << ": " << what << ": " << *broken << "\n";
            if (!failures.empty())
                std::cerr << "  input kept as " << (failures / name).string() << "\n";
            else
                std::cerr << "  input (" << input.size() << " bytes): " << input.substr(0, 400) << "\n";
            return false;
        }
        return true;
    };

    for (std::size_t i = 0; i < seeded; ++i)
        if (!runOne(corpus[i], "seed " + std::to_string(i)))
            return 1;
    // The loop has no condition of its own because either the clock or the count ends it,
    // depending on --seconds.
    for (long long i = 0;; ++i) {
        if (seconds > 0) {
            if (Clock::now() - started > std::chrono::seconds(seconds))
                break;
        } else if (i >= inputs) {
            break;
        }
        const std::string& base = corpus[mutator.Below(corpus.size())];
        std::string input = mutator.Mutate(base, corpus);
        if (!runOne(input, "input " + std::to_string(i) + " of seed " + std::to_string(seed)))
            return 1;
        // Inputs that changed something keep the search near the format: grow the corpus a little.
        if (corpus.size() < seeded + 400 && mutator.OneIn(8)) {
            // The limit is 400 above the seeds, so 10 seeds stop at 410 entries. Growing may move
            // the stored strings and leave the base reference dangling, so this comes last, when
            // neither it nor the input is needed again.
            corpus.push_back(std::move(input));
        }
    }
    const double total = std::chrono::duration<double>(Clock::now() - started).count();
    std::cout << "fuzz." << reader->name << ": " << runs << " inputs (" << seeded << " seeds), seed " << seed
              << ", " << total << " s, slowest input " << slowest << " s, no fault\n";
    // The last input has no value after a clean finish. The error code keeps a failed removal from
    // throwing.
    std::error_code ignored;
    if (!failures.empty())
        std::filesystem::remove(failures / "last-input", ignored);
    return 0;
}
