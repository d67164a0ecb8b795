// The main of every test executable. The run log stays off standard error unless SW_TEST_LOG is set,
// so test output shows failures only; tests read log lines through Log::Capture.
//
// A test that sets no data directory falls back to the engine's default one: that is a fresh
// folder of this process (through XDG_DATA_HOME), never the player's own data, and parallel test
// processes never share it.
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "platform/Core/Log.h"

namespace {
std::filesystem::path dataHome;
void RemoveDataHome() {
    std::error_code ignored;
    std::filesystem::remove_all(dataHome, ignored);
}
} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (std::getenv("SW_TEST_LOG") == nullptr)
        Platform::Log::SetStderrEnabled(false);
    std::error_code error;
    dataHome =
        std::filesystem::temp_directory_path(error) / ("stickwright-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataHome, error);
    ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    std::atexit(RemoveDataHome);
    return RUN_ALL_TESTS();
}
