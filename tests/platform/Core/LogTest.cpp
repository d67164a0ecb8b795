/*
 * Checks that a Log::Capture records lines in order with their levels, for just as long as it
 * exists.
 */
#include <gtest/gtest.h>

#include "platform/Core/Log.h"

using namespace Platform;

TEST(Log, CaptureRecordsLinesWithTheirLevelsInOrder) {
    Log::Capture capture;
    Log::Info("[A] one");
    Log::Warning("[B] two");
    Log::Error("[C] three");
    std::vector<Log::Line> expected{
        {Log::Level::Info, "[A] one"}, {Log::Level::Warning, "[B] two"}, {Log::Level::Error, "[C] three"}};
    EXPECT_EQ(capture.Lines(), expected);
    EXPECT_EQ(capture.Texts(Log::Level::Warning), std::vector<std::string>{"[B] two"});
}

TEST(Log, CaptureStopsRecordingWhenItEnds) {
    // Captures nest: both receive "both", and the end of the inner one leaves the outer one
    // recording.
    auto outer = std::make_unique<Log::Capture>();
    {
        Log::Capture inner;
        Log::Info("both");
        EXPECT_TRUE(inner.Contains("both"));
    }
    Log::Info("outer only");
    EXPECT_EQ(outer->Texts(), (std::vector<std::string>{"both", "outer only"}));
}
