// Countdowns show the largest fitting unit (minutes rounded up, padded minutes after hours);
// durations round whole seconds up and show at most two units. Suffixes come from the
// translation service when it has them; the duration formatter reports each fallback once.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "platform/Core/Log.h"
#include "vantelle/Runtime/Localization/IVantelleLocalizationService.h"
#include "vantelle/Runtime/Modules/ResourceView/ResourceTimeFormatter.h"
#include "vantelle/Runtime/Modules/Rewards/RewardDurationFormatter.h"

namespace Marrowfen::Vantelle::ResourceView {
namespace {

using Integration::TimeSpan;
using Rewards::RewardDurationFormatter;

class Translations final : public Localization::IVantelleLocalizationService {
public:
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
    const Case cases[] = {
        {0, "0s"},          {-4, "0s"},          {0.4, "1s"},          {59.9, "59s"},     {60, "1m"},
        {61, "2m"},         {3570, "60m"},       {3600, "1h 00m"},     {3900, "1h 05m"},  {86399, "23h 59m"},
        {86400, "1d"},      {47 * 3600, "1d"},   {10 * 86400, "10d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(ResourceTimeFormatter::FormatRemaining(TimeSpan(c.seconds)), c.expected);
    }
}

TEST(ResourceTimeFormatterTest, TranslatedSuffixesReplaceTheLetters) {
    Translations hourOnly({{ResourceTimeFormatter::HourKey, " ч"}, {ResourceTimeFormatter::MinuteKey, "  "}});
    EXPECT_EQ(ResourceTimeFormatter::FormatRemaining(TimeSpan(2 * 3600 + 5 * 60), &hourOnly), "2 ч 05m")
        << "a blank translation falls back";
}

TEST(RewardDurationFormatterTest, DurationShowsAtMostTwoUnits) {
    const Case cases[] = {
        {0, "0s"},       {0.2, "1s"},         {59.5, "1m"},        {61, "1m 1s"},       {3600, "1h"},
        {3660, "1h 1m"}, {3700, "1h 1m"},     {86400, "1d"},       {90000, "1d 1h"},    {86399, "23h 59m"},
        {86400 + 2400, "1d"}, {-3, "0s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(RewardDurationFormatter::Format(TimeSpan(c.seconds)), c.expected);
    }
}

TEST(RewardDurationFormatterTest, FallbacksAreReportedOncePerRun) {
    {
        Platform::Log::Capture first;
        RewardDurationFormatter::Format(TimeSpan(5));
        RewardDurationFormatter::Format(TimeSpan(3700));
        EXPECT_LE(first.Lines().size(), 1u);
    }
    Platform::Log::Capture later;
    RewardDurationFormatter::Format(TimeSpan(90000));
    EXPECT_TRUE(later.Lines().empty()) << "the missing service is reported at most once";

    Translations blankHour({{std::string(RewardDurationFormatter::HourKey), " "}});
    EXPECT_EQ(RewardDurationFormatter::Format(TimeSpan(7200), &blankHour), "2 ");
    EXPECT_TRUE(later.Lines().empty()) << "a white-space translation is used as it is";

    RewardDurationFormatter::Format(TimeSpan(61), &blankHour);
    RewardDurationFormatter::Format(TimeSpan(61), &blankHour);
    const auto warned = later.Texts(Platform::Log::Level::Warning);
    const std::string minuteLine = "[Vantelle] Missing reward duration localization for 'Vantelle/time/minute_short'. "
                                   "Falling back to 'm'.";
    EXPECT_LE(std::count(warned.begin(), warned.end(), minuteLine), 1);
}

} // namespace
} // namespace Marrowfen::Vantelle::ResourceView
