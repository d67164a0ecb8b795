#pragma once
// Runs the numbered parts of a search on several threads and hands their results to the caller
// in part order, on the calling thread, so that what the caller keeps is what one thread would
// have kept.
//
// work(part, thread, result) fills the result of one part; thread (0 .. threads-1) names the
// thread's own scratch. merge(result) takes the results in order and returns false to end the
// run. Parts are started at most a few ahead of the one merge waits for, so the results held
// at a time stay few whatever the number of parts. stop, when set (by merge's end, by work, or
// by the caller), lets no new part start; work reads it to end a running part early. A failure
// thrown by work ends the run and is thrown again here.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Marrowfen::Stickwright::Geometry {

template <class Result, class Work, class Merge>
void RunOrderedParts(std::int64_t parts, std::int32_t threads, std::atomic<bool>& stop, Work&& work,
                     Merge&& merge) {
    if (threads <= 1 || parts <= 1) {
        for (std::int64_t part = 0; part < parts && !stop.load(); ++part) {
            Result result{};
            work(part, 0, result);
            if (!merge(std::move(result)))
                break;
        }
        stop = true;
        return;
    }
    const auto workers = static_cast<std::int32_t>(std::min<std::int64_t>(threads, parts));
    const std::int64_t window = 4 * std::int64_t{workers};
    std::mutex mutex;
    std::condition_variable changed;
    std::int64_t claimed = 0, merged = 0;
    std::deque<std::optional<Result>> ready; // ready[i] is part merged + i
    std::exception_ptr failure;

    auto run = [&](std::int32_t thread) {
        for (;;) {
            std::int64_t part = 0;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock,
                             [&] { return stop.load() || claimed >= parts || claimed < merged + window; });
                if (stop.load() || claimed >= parts)
                    break;
                part = claimed++;
                while (static_cast<std::int64_t>(ready.size()) <= part - merged)
                    ready.emplace_back();
            }
            Result result{};
            try {
                work(part, thread, result);
            } catch (...) {
                std::lock_guard lock(mutex);
                if (!failure)
                    failure = std::current_exception();
                stop = true;
                break;
            }
            {
                std::lock_guard lock(mutex);
                ready[static_cast<std::size_t>(part - merged)] = std::move(result);
            }
            changed.notify_all();
        }
        // The merge may be waiting for a part that no one will now start.
        changed.notify_all();
    };
    std::vector<std::jthread> pool;
    pool.reserve(static_cast<std::size_t>(workers));
    for (std::int32_t t = 0; t < workers; ++t)
        pool.emplace_back(run, t);

    for (std::int64_t part = 0; part < parts; ++part) {
        std::optional<Result> result;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] {
                return failure || (!ready.empty() && ready.front().has_value()) ||
                       (stop.load() && part >= claimed);
            });
            if (failure || ready.empty() || !ready.front().has_value())
                break;
            result = std::move(ready.front());
            ready.pop_front();
            ++merged;
        }
        changed.notify_all();
        if (!merge(std::move(*result)))
            break;
    }
    {
        std::lock_guard lock(mutex);
        stop = true;
    }
    changed.notify_all();
    pool.clear();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Marrowfen::Stickwright::Geometry
