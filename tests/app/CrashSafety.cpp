// Kills the real executable at random moments while it plays, and checks what it leaves behind:
// save.json, prefs.json and achievements.json are each absent (not yet written) or a whole record,
// progress never goes back, and the next start loads all three without a complaint and without a
// temporary file left over.
//
//   test_app_crash_safety STICKWRIGHT SCRIPT OUT_DIR [CHAINS] [RUNS_PER_CHAIN]
//
// Each chain starts from a data directory that holds a save with 20 shape levels done, so the first
// sign-in reports an achievement; the script completes a numbers level. The chains run side by side.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <random>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

std::mutex outputMutex;

// The chains report from their own threads, so the lock keeps each line whole, and endl flushes it
// at once.
void Say(const std::string& line) {
    std::lock_guard lock(outputMutex);
    std::cout << line << std::endl;
}

// A file that cannot be opened gives nullopt, while an empty one gives an empty string. CheckFiles
// relies on the difference: absent may be fine, empty is not a whole record.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Run {
    pid_t pid = -1;
};

// Starts the program without waiting for it and returns its pid, or -1 when the spawn fails.
// Standard output is dropped; standard error replaces the content of the log, which CheckStartLog
// later searches.
pid_t Start(const std::string& app, const std::vector<std::string>& args, const fs::path& log) {
    std::vector<std::string> all{app};
    all.insert(all.end(), args.begin(), args.end());
    // These pointers lead into the strings of all, so that vector must be complete before they are
    // taken and must live until the spawn.
    std::vector<char*> argv;
    for (auto& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, app.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

// Reaps the child, trying again when a signal interrupts the wait. The result is the raw wait
// status: 0 means a normal exit with code 0, anything else needs the WIF macros.
int Wait(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// What one kill may leave: each file absent or whole, and progress at least what it was.
struct Checked {
    int numbersLevel = 0;
};

// Returns a description of the first fault, or nullopt when the directory is sound. save.json has
// to exist because every data directory is seeded with one; the other files may be absent. The
// level found goes into after, which the caller uses as the next lower bound.
std::optional<std::string> CheckFiles(const fs::path& data, const Checked& before, Checked& after) {
    const auto save = ReadFile(data / "save.json");
    if (!save)
        return "save.json is gone";
    // With exceptions off, broken JSON comes back as a discarded value, which fails is_object.
    // That test stands first so that the lookups after it run only on an object.
    auto json = nlohmann::json::parse(*save, nullptr, false);
    if (!json.is_object() || !json.contains("NumbersLevel") || !json["NumbersLevel"].is_number_integer() ||
        json.value("ShapesLevel", -1) != 20)
        return "save.json is not a whole record: " + save->substr(0, 200);
    after.numbersLevel = json["NumbersLevel"].get<int>();
    if (after.numbersLevel < before.numbersLevel)
        return "progress went back from " + std::to_string(before.numbersLevel) + " to " +
               std::to_string(after.numbersLevel);
    for (const char* name : {"prefs.json", "achievements.json", "games-profile.json"}) {
        const auto text = ReadFile(data / name);
        if (!text)
            continue; // not written yet
        auto parsed = nlohmann::json::parse(*text, nullptr, false);
        if (!parsed.is_object())
            return std::string(name) + " is not a whole record: " + text->substr(0, 200);
    }
    if (const auto text = ReadFile(data / "achievements.json")) {
        auto parsed = nlohmann::json::parse(*text);
        // The file maps users to tables of id and progress, and a single progress of exactly 100
        // in any table is enough.
        bool unlocked = false;
        for (const auto& [user, table] : parsed.items())
            for (const auto& [id, progress] : table.items())
                unlocked = unlocked || (progress.is_number() && progress.get<double>() == 100.0);
        if (!unlocked)
            return "achievements.json lacks the one achievement it is ever written with";
    }
    return std::nullopt;
}

// The complaints a start logs when it cannot load what the last run left.
std::optional<std::string> CheckStartLog(const fs::path& log) {
    // A log that cannot be read counts as empty and so as free of complaints.
    const auto text = ReadFile(log).value_or("");
    for (const char* complaint : {"is unreadable", "Prefs: ignoring the malformed", "Prefs: cannot read",
                                  "LoadAndDeserializeFull: cannot read", "file is empty",
                                  "Deserialize: ", "AddressSanitizer", "runtime error:"}) {
        // The excerpt is up to 240 characters long and starts 80 before the match. A match at 100
        // starts it at 20; a match at 50 starts it at 0, as the unsigned subtraction would
        // otherwise wrap.
        const auto at = text.find(complaint);
        if (at != std::string::npos)
            return "the next start complained: " + text.substr(at > 80 ? at - 80 : 0, 240);
    }
    return std::nullopt;
}

// Looks only at the top level of the data directory and returns the first name found, or nullopt.
std::optional<std::string> LeftoverTemporary(const fs::path& data) {
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".tmp"))
            return name;
    }
    return std::nullopt;
}

} // namespace

// Works in three stages: an uninterrupted run that gives the timing, one kill placed right after a
// completed level, then the chains of random kills. Returns 2 for wrong usage, 1 for any failure
// and 0 when everything held.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: test_app_crash_safety STICKWRIGHT SCRIPT OUT_DIR [CHAINS] [RUNS_PER_CHAIN]\n";
        return 2;
    }
    const std::string app = argv[1];
    const std::string script = argv[2];
    const fs::path out = argv[3];
    // atoi gives 0 for text that is no number, and max raises that and negative values to 1.
    const int chains = argc > 4 ? std::max(1, std::atoi(argv[4])) : 8;
    const int runs = argc > 5 ? std::max(1, std::atoi(argv[5])) : 4;
    const std::vector<std::string> common{"--headless", "--window", "180x320", "--input", script};
    // CheckFiles insists on this ShapesLevel of 20, and NumbersLevel starts at 0 so that one
    // completed level shows as 1.
    const std::string seedSave = R"({"resources":{},"ShapesLevel":20,"NumbersLevel":0,"unlocked":[]})";
    std::error_code ignored;
    // Files of an earlier run would pass for results of this one, so the directory is emptied
    // first. A failed removal is ignored here, whereas create_directories throws.
    fs::remove_all(out, ignored);
    fs::create_directories(out);

    // One run to the end: how long a whole run takes here, and that the script completes a level.
    const fs::path calibration = out / "calibration";
    fs::create_directories(calibration / "data");
    // The temporary stream closes at the end of the statement, so the seed is written out before
    // the child starts.
    std::ofstream(calibration / "data" / "save.json") << seedSave;
    auto args = common;
    args.insert(args.end(), {"--frames", "260", "--data-dir", (calibration / "data").string()});
    // The clock runs from before the spawn until the child is reaped, so start-up and shutdown
    // count as part of a whole run.
    const auto t0 = Clock::now();
    const pid_t pid = Start(app, args, calibration / "run.log");
    if (pid < 0 || Wait(pid) != 0) {
        std::cerr << "the uninterrupted run failed; see " << (calibration / "run.log") << "\n";
        return 1;
    }
    const double whole = std::chrono::duration<double>(Clock::now() - t0).count();
    // none keeps its level of 0 and serves as the baseline here and in the polling loop below.
    Checked none, done;
    if (auto fault = CheckFiles(calibration / "data", none, done); fault || done.numbersLevel != 1) {
        std::cerr << "the script did not complete a level: " << fault.value_or("NumbersLevel stayed 0")
                  << "\n";
        return 1;
    }
    // A kill soon after a level is completed keeps that frame's change to the prefs too.
    {
        const fs::path dir = out / "after-a-level";
        fs::create_directories(dir / "data");
        std::ofstream(dir / "data" / "save.json") << seedSave;
        auto longArgs = common;
        // Far more frames than the 260 of a normal run, so that the program is still playing when
        // the kill comes.
        longArgs.insert(longArgs.end(), {"--frames", "100000", "--data-dir", (dir / "data").string()});
        const pid_t child = Start(app, longArgs, dir / "run.log");
        bool completed = false;
        // Polls every 10 ms for up to 120 s. The program is writing meanwhile, so a fault from
        // CheckFiles just counts as not completed yet.
        for (const auto until = Clock::now() + std::chrono::seconds(120);
             !completed && Clock::now() < until;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Checked level;
            completed = !CheckFiles(dir / "data", none, level) && level.numbersLevel == 1;
        }
        // The loop stops as soon as the save shows the level; this pause gives the prefs time to
        // reach the disk before the kill.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::kill(child, SIGKILL);
        Wait(child);
        // A missing prefs.json becomes empty text, which parses to a discarded value and fails the
        // is_object test below.
        const auto prefs =
            nlohmann::json::parse(ReadFile(dir / "data" / "prefs.json").value_or(""), nullptr, false);
        if (!completed || !prefs.is_object() || prefs.value("ShowInterstitialAttempts", 0) < 1) {
            std::cerr << "a kill after a completed level lost the ad count: "
                      << (completed ? prefs.dump() : std::string("the level was never completed")) << "\n";
            return 1;
        }
    }
    Say("a whole run takes " + std::to_string(whole) + " s; killing " + std::to_string(chains * runs) +
        " runs at random moments within it");

    // Shared by all chain threads, hence atomic.
    std::atomic<int> failures{0}, kills{0};
    std::vector<std::thread> threads;
    for (int c = 0; c < chains; ++c) {
        // c is captured by value because the loop goes on changing it. Everything else is captured
        // by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, c] {
            // A fixed seed gives each chain the same random sequence every time, and adding c
            // makes the chains differ from one another.
            std::mt19937_64 random(0xC0FFEEull + static_cast<unsigned>(c));
            // The delays scale with the measured time: a whole run of 2 s gives kills between 0.02
            // s and 1.9 s after the start.
            std::uniform_real_distribution<double> moment(0.02, whole * 0.95);
            const fs::path dir = out / ("chain-" + std::to_string(c));
            const fs::path data = dir / "data";
            fs::create_directories(data);
            std::ofstream(data / "save.json") << seedSave;
            Checked state;
            // One start more than runs: with 4, runs 0 to 3 are killed and run 4 plays 3 frames
            // and exits by itself. All share one data directory, so damage from one kill meets the
            // next start.
            for (int r = 0; r <= runs; ++r) {
                const bool last = r == runs; // the start that must load what the kills left
                const fs::path log = dir / ("run-" + std::to_string(r) + ".log");
                auto runArgs = common;
                runArgs.insert(runArgs.end(), {"--frames", last ? "3" : "260", "--data-dir", data.string()});
                const pid_t child = Start(app, runArgs, log);
                if (child < 0) {
                    Say("chain " + std::to_string(c) + ": cannot start " + app);
                    ++failures;
                    return;
                }
                if (!last) {
                    std::this_thread::sleep_for(std::chrono::duration<double>(moment(random)));
                    ::kill(child, SIGKILL);
                }
                // The child stays unreaped until this call, so the pid is still its own when the
                // signal is sent, even if it has already exited.
                const int status = Wait(child);
                // A run that finished with code 0 before its kill arrived is neither a kill nor a
                // failure. Any other signal or a nonzero code ends the chain.
                if (!last && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                    ++kills;
                else if (WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0)) {
                    Say("chain " + std::to_string(c) + " run " + std::to_string(r) + " ended badly; see " +
                        log.string());
                    ++failures;
                    return;
                }
                // Run 0 loads the seed, so only from run 1 on does the log tell how the leavings
                // of a kill were loaded.
                if (r > 0)
                    if (auto complaint = CheckStartLog(log)) {
                        Say("chain " + std::to_string(c) + " run " + std::to_string(r) + ": " + *complaint);
                        ++failures;
                        return;
                    }
                Checked next;
                if (auto fault = CheckFiles(data, state, next)) {
                    Say("chain " + std::to_string(c) + " after run " + std::to_string(r) + ": " + *fault);
                    ++failures;
                    return;
                }
                // Raises the bar for the next run: once a run has left level 1, a later save with
                // 0 is a fault.
                state = next;
                // A killed run may leave a temporary file behind; only the last start, which ends
                // normally, must have none left.
                if (last)
                    if (auto leftover = LeftoverTemporary(data)) {
                        Say("chain " + std::to_string(c) + ": the last start left " + *leftover);
                        ++failures;
                        return;
                    }
            }
        });
    }
    for (auto& t : threads)
        t.join();
    // The counts are final here because every thread has been joined.
    Say(std::to_string(kills.load()) + " runs killed, " + std::to_string(failures.load()) + " chains failed");
    // After a failure the output stays, so that the logs named in the messages can be read.
    if (failures == 0) {
        fs::remove_all(out, ignored);
        return 0;
    }
    return 1;
}
