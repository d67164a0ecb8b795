/*
 * Sends messages through the logging macros, first into the captured engine log and then into a
 * host logger, which must replace the engine log rather than add to it. The define has to stand
 * before the log header's include to be in force when that header is read.
 */
#define Vantelle_LOGS
#include <gtest/gtest.h>

#include "platform/Core/Log.h"
#include "vantelle/Runtime/Logging/VantelleRuntimeLog.h"

namespace {

using Marrowfen::Vantelle::Logging::IVantelleLogger;
namespace VantelleRuntimeLog = Marrowfen::Vantelle::Logging::VantelleRuntimeLog;

class RecordingLogger : public IVantelleLogger {
public:
    std::vector<std::string> lines;
    void Info(std::string_view m, const Platform::Engine::EngineObject*) override {
        // The prefix letter records the level, so one string comparison checks both level and
        // text.
        lines.push_back("I " + std::string(m));
    }
    void Warning(std::string_view m, const Platform::Engine::EngineObject*) override {
        lines.push_back("W " + std::string(m));
    }
    void Error(std::string_view m, const Platform::Engine::EngineObject*) override {
        lines.push_back("E " + std::string(m));
    }
};

TEST(VantelleRuntimeLogTest, GoesToTheEngineLogUntilAHostLoggerIsSetThenOnlyThere) {
    Platform::Log::Capture capture;
    VANTELLE_LOG_INFO("one");
    VANTELLE_LOG_WARNING("two");
    VANTELLE_LOG_ERROR("three");
    EXPECT_EQ(capture.Lines(), (std::vector<Platform::Log::Line>{{Platform::Log::Level::Info, "one"},
                                                                 {Platform::Log::Level::Warning, "two"},
                                                                 {Platform::Log::Level::Error, "three"}}));
    auto logger = std::make_shared<RecordingLogger>();
    VantelleRuntimeLog::SetLogger(logger);
    // Drops the three earlier lines, so an empty capture below shows that "four" bypassed the
    // engine log.
    capture.Clear();
    VANTELLE_LOG_WARNING("four");
    // The logger outlives a single test unless it is unset here; the local pointer keeps the
    // recorded lines readable.
    VantelleRuntimeLog::SetLogger(nullptr);
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(logger->lines, std::vector<std::string>{"W four"});
}

} // namespace
