/*
 * Builds a directory name from the process id, a counter and a random number, which keep apart
 * parallel processes, objects of one process and leftovers under a reused process id.
 */
#include "tests/support/TempDir.h"

#include <atomic>
#include <random>
#include <string>
#include <unistd.h>

namespace TestSupport {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    auto name = "stickwright-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                std::to_string(rd());
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error_code a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path SourceResources() { return std::filesystem::path(SW_SOURCE_DIR) / "game" / "Resources"; }

} // namespace TestSupport
