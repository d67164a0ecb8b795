#pragma once
// The flags of the stickwright executable.
#include <optional>
#include <string>
#include <vector>

namespace Stickwright::App {

struct AppOptions {
    bool help = false;
    bool headless = false;
    bool editor = false;
    int frames = -1; // -1: until the window closes (headless: 1)
    std::string screenshot;
    int screenshotEvery = 0;
    std::string screenshotDir;
    std::string inputFile;
    int width = 540;
    int height = 960;
    std::string dataDir;
    std::string language;
    std::string userId;

    // Nullopt, with the reason in error, for an unknown flag or a bad value.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

} // namespace Stickwright::App
