/*
 * Checks the text form of durations, the timer arithmetic and its JSON form. The timer tests move
 * the fixture's clock with AdvanceClock and read the timer after each move. TimerJson keeps the
 * latest time it has seen in state shared by all timers, and never reports an earlier one. That
 * state outlives a single timer, so the fixture clears it around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/appkit/Runtime/CoreUtilityToolkit/TimeFormat.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/TimerJson.h"
#include "foundation/files/JsonFiles.h"
#include "platform/Core/Log.h"
#include "tests/foundation/appkit/Runtime/ToolkitFixture.h"

namespace {

using App::DateTime;
using App::DateTimeKind;
using App::TimeFormat;
using App::TimerJson;
using App::TimeSpan;

class TimerJsonTest : public ToolkitTests::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        // Clears the shared last seen time. A later time left by another test would hold this
        // test's clock still.
        TimerJson::InitializeClockProtection(0);
    }
    void TearDown() override {
        // Cleared again so that times reached here do not leak into tests that use other fixtures.
        TimerJson::InitializeClockProtection(0);
        ToolkitFixture::TearDown();
    }
};

// Wraps the key in a space and a dot, so the output shows both that the host was asked and which
// key it was asked for.
struct Translated : App::AppCoreHostIntegration::NullAppCoreHostIntegration {
    std::string GetTranslation(const std::string& key) const override { return " " + key + "."; }
};

TEST_F(TimerJsonTest, FormatPicksOneOrTwoUnits) {
    struct Case {
        std::int64_t seconds;
        const char* expected;
    };
    // A zero second unit is dropped (60 is "1m") and so are seconds once there are hours (3661 is
    // "1h 1m"). Up to 86400 seconds the text stays in hours; one second more switches to days,
    // rounded up, so 86401 and 25 hours both give "2d".
    const Case cases[] = {
        {-5, "0s"},      {0, "0s"},      {1, "1s"},         {59, "59s"},       {60, "1m"},
        {61, "1m 1s"},   {120, "2m"},    {3599, "59m 59s"}, {3600, "1h"},      {3660, "1h 1m"},
        {3661, "1h 1m"}, {86400, "24h"}, {86401, "2d"},     {25 * 3600, "2d"}, {2 * 86400, "2d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimeFormat::Format(c.seconds), c.expected);
    }
    // Fractions of a second are cut off, not rounded: 61.9 counts as 61.
    EXPECT_EQ(TimeFormat::Format(TimeSpan::FromSeconds(61.9)), "1m 1s");
    EXPECT_EQ(TimeFormat::Format(TimeSpan::FromSeconds(-0.5)), "0s");
}

TEST_F(TimerJsonTest, FormatUsesTheHostsUnitTexts) {
    App::AppCoreHostIntegration::Initialize(std::make_shared<Translated>());
    EXPECT_EQ(TimeFormat::Format(3660), "1 h. 1 m.");
    // The unit arguments are keys that go through the host's translation, and the zero second part
    // is left out.
    EXPECT_EQ(TimeFormat::FormatTwoUnits(5, "d", 0, "h"), "5 d.");
}

TEST_F(TimerJsonTest, RunningTimerReportsLeftProgressAndCompletion) {
    auto timer = TimerJson::CreateTimer(TimeSpan::FromSeconds(100));
    EXPECT_FLOAT_EQ(timer.GetTimerProgress(), 0.0f);
    EXPECT_FALSE(timer.IsReady());
    AdvanceClock(25);
    EXPECT_EQ(timer.GetTimeLeft(), TimeSpan::FromSeconds(75));
    EXPECT_FLOAT_EQ(timer.GetTimerProgress(), 0.25f);
    // The text runs one second ahead of the value: 75 seconds left show as 76, which is 1m 16s.
    EXPECT_EQ(timer.GetTimeLeftFormatted(), "1m 16s");
    AdvanceClock(75);
    EXPECT_TRUE(timer.IsComplete());
    AdvanceClock(30);
    // Progress stops at 1, while the time left goes on below zero, here to -30 seconds.
    EXPECT_FLOAT_EQ(timer.GetTimerProgress(), 1.0f);
    EXPECT_EQ(timer.TimePassedSinceEnded(), TimeSpan::FromSeconds(30));
    EXPECT_EQ(timer.GetTimeLeft(), TimeSpan::FromSeconds(-30));
}

TEST_F(TimerJsonTest, FormattedTimeLeftRoundsTheLastSecondUp) {
    struct Case {
        double left;
        const char* expected;
    };
    // The seconds are cut toward zero and then one is added. 59.2 becomes 59 + 1 = 60, shown as
    // "1m", while -0.5 becomes 0 + 1 and -1.5 becomes -1 + 1.
    const Case cases[] = {{0.5, "1s"}, {-0.5, "1s"}, {-1.5, "0s"}, {59.2, "1m"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        TimerJson timer;
        timer.startDate = TimerJson::GetDateTimeNow() + TimeSpan::FromSeconds(c.left);
        // With a zero interval the start date is also the end, so the time left is exactly the
        // value from the table.
        timer.interval = {};
        EXPECT_EQ(timer.GetTimeLeftFormatted(), c.expected);
    }
}

TEST_F(TimerJsonTest, ClockNeverRunsBackwards) {
    auto timer = TimerJson::CreateTimer(TimeSpan::FromHours(2));
    AdvanceClock(600);
    // This read also records the current time as the latest seen, which is what the step back is
    // measured against.
    TimeSpan before = timer.GetTimeLeft();
    AdvanceClock(-3600);
    EXPECT_EQ(timer.GetTimeLeft(), before);
    // Makes up the lost hour and goes 60 seconds past the latest seen time, and only those 60
    // seconds count.
    AdvanceClock(3600 + 60);
    EXPECT_EQ(timer.GetTimeLeft(), before - TimeSpan::FromSeconds(60));
}

TEST_F(TimerJsonTest, ClockProtectionTakesOnlyValidTicks) {
    struct Case {
        std::int64_t persisted;
        std::int64_t expected;
    };
    const Case cases[] = {{DateTime::MaxTicks, DateTime::MaxTicks},
                          {DateTime::MaxTicks + 1, 0},
                          {-1, 0},
                          {DateTime::MinTicks, DateTime::MinTicks}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.persisted);
        // Starts from 123 so that a refused value shows as a reset to 0 and not as the old value
        // kept.
        TimerJson::InitializeClockProtection(123);
        TimerJson::InitializeClockProtection(c.persisted);
        EXPECT_EQ(TimerJson::LastObservedUtcTicks(), c.expected);
    }
    // A stored time later than the device's holds timers back across restarts.
    std::int64_t later = clockTicks + 3600 * TimeSpan::TicksPerSecond;
    TimerJson::InitializeClockProtection(later);
    EXPECT_EQ(TimerJson::GetDateTimeNow().ticks, later);
}

TEST_F(TimerJsonTest, ObservedTimesAreTakenAsUtc) {
    // Ten ticks ahead of the clock, so the last seen time does not hold it back. The ticks are
    // kept and only the kind changes.
    DateTime unspecified{clockTicks + 10, DateTimeKind::Unspecified};
    EXPECT_EQ(TimerJson::GetDateTimeNow(unspecified).ticks, clockTicks + 10);
    EXPECT_EQ(TimerJson::GetDateTimeNow(unspecified).kind, DateTimeKind::Utc);
    DateTime local{clockTicks + 20, DateTimeKind::Local};
    // A local time does get shifted, by the offset that applies at that moment, so the check holds
    // in any time zone.
    EXPECT_EQ(TimerJson::NormalizeUtc(local).ticks,
              clockTicks + 20 - App::UtcClock::LocalOffsetTicks(clockTicks + 20));
}

TEST_F(TimerJsonTest, IntervalOperationsMoveTheTimer) {
    auto timer = TimerJson::CreateTimer(TimeSpan::FromSeconds(60));
    DateTime start = timer.startDate;
    // Moves the start forward by one interval and leaves the interval as it is.
    timer.SubstractInterval();
    EXPECT_EQ(timer.startDate, start + TimeSpan::FromSeconds(60));

    AdvanceClock(200);
    // Changes the interval so that 15 seconds remain. The start is at 60 and now is at 200, so it
    // becomes 200 + 15 - 60 = 155 seconds.
    timer.ClampIntervalToNow(TimeSpan::FromSeconds(15));
    EXPECT_EQ(timer.GetTimeLeft(), TimeSpan::FromSeconds(15));

    // Only the start moves to now; the interval keeps its 155 seconds, printed as 00:02:35.
    timer.Reset();
    EXPECT_EQ(timer.startDate, TimerJson::GetDateTimeNow());
    EXPECT_EQ(timer.ToString(), "start: 2023-11-14 22:16:40 interval: 00:02:35");
}

TEST_F(TimerJsonTest, ZeroIntervalCountsAsComplete) {
    // A zero interval would make progress a division by zero, so it has to count as finished.
    auto timer = TimerJson::CreateTimer({});
    EXPECT_FLOAT_EQ(timer.GetTimerProgress(), 1.0f);
    EXPECT_TRUE(timer.IsReady());
}

} // namespace

namespace {

TEST(TimerJsonFile, GoesThroughJsonFilesAndRefusesTicksOutsideTheDateRange) {
    using Marrowfen::Foundation::Files::JsonFiles;
    TimerJson timer;
    // The extra 5 ticks show that the number stays an integer: a double of this size can't hold
    // them.
    timer.startDate = DateTime::Utc(DateTime::UnixEpochTicks + 5);
    timer.interval = TimeSpan::FromMinutes(3);
    const std::string text = JsonFiles::Serialize(timer);
    EXPECT_EQ(text, "{\"startDate\":621355968000000005,\"interval\":1800000000}");
    auto back = JsonFiles::Deserialize<TimerJson>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->startDate, timer.startDate);
    EXPECT_EQ(back->interval, timer.interval);
    // A missing key is not an error; the interval then falls back to ten minutes.
    EXPECT_EQ(JsonFiles::Deserialize<TimerJson>("{}")->interval, TimeSpan::FromMinutes(10));

    Platform::Log::Capture log;
    // In turn: below the range, one tick past the end of year 9999, too large for a signed 64-bit
    // integer, text in place of a number, and an array in place of an object.
    for (const char* bad : {R"({"startDate":-1})", R"({"startDate":3155378976000000000})",
                            R"({"interval":18446744073709551615})", R"({"interval":"soon"})", R"([])"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(JsonFiles::Deserialize<TimerJson>(bad));
    }
}

} // namespace
