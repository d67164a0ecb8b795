// Countdowns show the largest fitting unit (minutes rounded up, padded minutes after hours);
// durations round whole seconds up and show at most two units. Suffixes come from the
// translation service when it has them; the duration formatter reports each fallback once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/Core/Log.h"
#include "vantelle/Runtime/Localization/IVantelleLocalizationService.h"
#include "vantelle/Runtime/Modules/ResourceView/ResourceTimeFormatter.h"
#include "vantelle/Runtime/Modules/Rewards/RewardDurationFormatter.h"

namespace Marrowfen::Vantelle::ResourceView {
namespace {

using Integration::TimeSpan;
using Rewards::RewardDurationFormatter;

// Answers translations from a map given by the test. A missing key returns false and leaves the
// output string as it was, which is how the formatters learn that they need a fallback.
class Translations final : public Localization::IVantelleLocalizationService {
public:
    // The transparent comparator std::less<> lets find take the string_view directly, without
    // building a string for each lookup.
    explicit Translations(std::map<std::string, std::string, std::less<>> terms) : terms_(std::move(terms)) {}
    bool TryGetTranslation(std::string_view key, std::string& translation) const override {
        auto it = terms_.find(key);
        if (it == terms_.end())
            return false;
        translation = it->second;
        return true;
    }

private:
    std::map<std::string, std::string, std::less<>> terms_;
};

struct Case {
    double seconds;
    const char* expected;
};

TEST(ResourceTimeFormatterTest, CountdownShowsTheLargestFittingUnit) {
    // Seconds are cut, but a positive rest shows at least 1s: 59.9 gives 59s and 0.4 gives 1s.
    // Minutes alone round up, so 61 s gives 2m and 3570 s gives 60m, still below the hour limit.
    // After hours the minutes are cut, so 86399 s is 23h 59m, and days are cut too: 47 hours are
    // 1d.
    const Case cases[] = {
        {0, "0s"},     {-4, "0s"},        {0.4, "1s"},         {59.9, "59s"},    {60, "1m"},
        {61, "2m"},    {3570, "60m"},     {3600, "1h 00m"},    {3900, "1h 05m"}, {86399, "23h 59m"},
        {86400, "1d"}, {47 * 3600, "1d"}, {10 * 86400, "10d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(ResourceTimeFormatter::FormatRemaining(TimeSpan(c.seconds)), c.expected);
    }
}

TEST(ResourceTimeFormatterTest, TranslatedSuffixesReplaceTheLetters) {
    // The hour suffix brings its own leading space, which is kept, so 2 hours read "2 ч". The
    // minute translation is just spaces and counts as missing, so the letter m is used.
    Translations hourOnly({{ResourceTimeFormatter::HourKey, " ч"}, {ResourceTimeFormatter::MinuteKey, "  "}});
    EXPECT_EQ(ResourceTimeFormatter::FormatRemaining(TimeSpan(2 * 3600 + 5 * 60), &hourOnly), "2 ч 05m")
        << "a blank translation falls back";
}

TEST(RewardDurationFormatterTest, DurationShowsAtMostTwoUnits) {
    // The total is rounded up first: 59.5 s becomes 60 s and shows as 1m. The second unit is the
    // one directly below the first and is left out when zero: 3700 s is 1h 1m with 40 s dropped,
    // and 86400 + 2400 s is 1d, because its zero hours are not replaced by the 40 minutes.
    const Case cases[] = {
        {0, "0s"},        {0.2, "1s"},        {59.5, "1m"},         {61, "1m 1s"},
        {3600, "1h"},     {3660, "1h 1m"},    {3700, "1h 1m"},      {86400, "1d"},
        {90000, "1d 1h"}, {86399, "23h 59m"}, {86400 + 2400, "1d"}, {-3, "0s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(RewardDurationFormatter::Format(TimeSpan(c.seconds)), c.expected);
    }
}

// Once per run is once per process, so the reports are checked in a fresh one: other tests of this
// executable have reported some fallbacks already.
TEST(RewardDurationFormatterDeathTest, FallbacksAreReportedOncePerRun) {
    // The threadsafe style runs the test binary anew for the child process, so the record of
    // fallbacks already reported starts empty there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The parent sees just the exit code and stderr, so the child gathers its own failures and
    // exits with 1 if there are any. Three calls without a service have to leave one warning. With
    // the blank hour translation, 7200 s gives "2 " and no new warning, unlike the countdown,
    // which rejects blanks. Formatting 61 s twice then adds one warning for minutes and one for
    // seconds.
    EXPECT_EXIT(
        {
            std::string failures;
            auto check = [&](bool ok, const std::string& what) {
                // Collects every failed check instead of stopping at the first, so one run prints
                // them all.
                if (!ok)
                    failures += what + "\n";
            };
            const std::string serviceLine =
                "[Vantelle] Reward duration localization service is not registered. "
                "Falling back to English time units.";
            const std::string minuteLine = "[Vantelle] Missing reward duration localization for "
                                           "'Vantelle/time/minute_short'. Falling back to 'm'.";
            const std::string secondLine = "[Vantelle] Missing reward duration localization for "
                                           "'Vantelle/time/second_short'. Falling back to 's'.";
            Platform::Log::Capture log;
            check(RewardDurationFormatter::Format(TimeSpan(5)) == "5s", "5 s without a service");
            RewardDurationFormatter::Format(TimeSpan(3700));
            RewardDurationFormatter::Format(TimeSpan(90000));
            check(log.Texts(Platform::Log::Level::Warning) == std::vector<std::string>{serviceLine},
                  "the missing service is reported once");

            Translations blankHour({{std::string(RewardDurationFormatter::HourKey), " "}});
            check(RewardDurationFormatter::Format(TimeSpan(7200), &blankHour) == "2 ",
                  "a white-space translation is used as it is");
            check(log.Texts(Platform::Log::Level::Warning).size() == 1,
                  "a white-space translation is no fallback");
            RewardDurationFormatter::Format(TimeSpan(61), &blankHour);
            RewardDurationFormatter::Format(TimeSpan(61), &blankHour);
            check(log.Texts(Platform::Log::Level::Warning) ==
                      std::vector<std::string>{serviceLine, minuteLine, secondLine},
                  "each missing unit is reported once");
            std::fputs(failures.c_str(), stderr);
            std::fflush(stderr);
            std::_Exit(failures.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace Marrowfen::Vantelle::ResourceView
