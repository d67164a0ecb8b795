// The main of every test executable. The run log stays off standard error unless SW_TEST_LOG is set,
// so test output shows failures only; tests read log lines through Log::Capture.
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/Core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (std::getenv("SW_TEST_LOG") == nullptr)
        Platform::Log::SetStderrEnabled(false);
    return RUN_ALL_TESTS();
}
