/*
 * Without Vantelle_LOGS defined, a warning call must neither log nor evaluate its argument.
 */
#include <gtest/gtest.h>

#include "platform/Core/Log.h"
#include "vantelle/Runtime/Logging/VantelleRuntimeLog.h"

namespace {

TEST(VantelleRuntimeLogOffTest, WithoutTheSymbolCallsVanishWithTheirArguments) {
    Platform::Log::Capture capture;
    int evaluated = 0;
    // The inner parentheses keep the comma expression one macro argument.
    VANTELLE_LOG_WARNING((++evaluated, "never"));
    EXPECT_EQ(evaluated, 0);
    EXPECT_TRUE(capture.Lines().empty());
}

} // namespace
