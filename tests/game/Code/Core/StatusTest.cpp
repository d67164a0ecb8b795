// The older release's progress record: its free hint after a day, spending hints, and a commit
// that has nowhere to go.
#include <gtest/gtest.h>

#include "game/Code/Core/Status.h"
#include "platform/Core/Errors.h"
#include "platform/Engine/ResetForTests.h"

namespace {

using Marrowfen::Stickwright::Core::Status;
using namespace std::chrono_literals;

TEST(Status, StartsWithFifteenHintsAndNothingOpened) {
    const Status status;
    EXPECT_EQ(status.hints, 15);
    EXPECT_TRUE(status.openedSolutions.empty());
    EXPECT_EQ(status.version, 0);
    EXPECT_FALSE(status.isDontAskToRate);
}

TEST(Status, AFreeHintWaitsMoreThanADay) {
    Status status;
    // HasFree is given the present time as an argument, so a fixed instant works and the real
    // clock plays no part.
    const auto got = Status::Clock::time_point{} + 1000h;
    status.lastTimeGotFreeDate = got;
    struct Case {
        Status::Clock::duration since;
        bool free;
    };
    // The wait must be longer than 24 hours: exactly 24h is refused and one second more is
    // granted. With -5h the clock stands before the last free hint, and a negative span is no long
    // wait.
    for (const Case& c : {Case{0h, false}, Case{23h, false}, Case{24h, false}, Case{24h + 1s, true},
                          Case{72h, true}, Case{-5h, false}}) {
        // Printed in seconds, because in whole hours 24h and 24h + 1s would look alike.
        SCOPED_TRACE(std::chrono::duration_cast<std::chrono::seconds>(c.since).count());
        EXPECT_EQ(status.HasFree(got + c.since), c.free);
    }
}

TEST(Status, SpendingTakesOneHintUntilNoneAreLeft) {
    Status status;
    // With one hint, the first call succeeds and the second fails, so each callback runs once.
    status.hints = 1;
    int successes = 0, failures = 0;
    status.SpendHint([&] { ++successes; }, [&] { ++failures; });
    EXPECT_EQ(status.hints, 0);
    status.SpendHint([&] { ++successes; }, [&] { ++failures; });
    EXPECT_EQ(status.hints, 0) << "nothing is taken without a hint";
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 1);
}

TEST(Status, CommitFailsWithoutABoardToSaveThrough) {
    // Clears what earlier tests left in the engine, so no board remains to save through.
    Platform::Engine::ResetForTests();
    Status status;
    EXPECT_THROW(status.Commit(), Platform::InvalidOperationError);
}

} // namespace
