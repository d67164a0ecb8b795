#pragma once
// The progress record of the game's older release, kept beside the progress model. Nothing in
// the game creates, reads or saves it; no file or screen depends on it.
#include <chrono>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

namespace Marrowfen::Stickwright::Core {

class Status {
public:
    using Clock = std::chrono::system_clock;

    std::int32_t version = 0;
    std::int32_t currentShapesLevel = 0;
    std::int32_t currentNumbersLevel = 0;
    bool isDontAskToRate = false;
    std::int32_t totalLevelsCopmleted = 0;
    std::int32_t hints = 15;
    std::set<std::string> openedSolutions;
    Clock::time_point lastTimeGotFreeDate{};

    // More than 24 hours have passed since the last free hint.
    bool HasFree() const { return HasFree(Clock::now()); }
    bool HasFree(Clock::time_point now) const;
    // Takes one hint and calls onSuccess while any are left; else calls onFailure and keeps them.
    void SpendHint(const std::function<void()>& onSuccess, const std::function<void()>& onFailure);
    // Hands over to the board scene's save, which the game never implemented: it always throws.
    [[noreturn]] void Commit();
};

} // namespace Marrowfen::Stickwright::Core
