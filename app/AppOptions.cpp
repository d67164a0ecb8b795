/*
 * Turns the argument list into an AppOptions value in a single pass. Flags that need a value take
 * the following argument through a lambda that moves the loop index on, and numbers go through
 * ToInt. The first unknown flag or bad value ends the parse with nullopt and a message, so a
 * half-filled set never reaches the caller. A flag given twice keeps its last value.
 */
#include "app/AppOptions.h"

#include <charconv>

namespace Stickwright::App {

namespace {
// The whole string has to be a number: "60" passes, while "60x", "+60", an empty string and a
// value too large for int fail. For "60x" out has already become 60, so it must not be used after
// a false.
bool ToInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
} // namespace

const char* AppOptions::Usage() {
    return "usage: stickwright [options]\n"
           "  --headless               run without a window, drawing offscreen\n"
           "  --frames N               run N frames, then quit\n"
           "  --screenshot FILE.png    write the last frame as a PNG\n"
           "  --screenshot-every K DIR write every K-th frame to DIR/frame-NNNNN.png\n"
           "  --input FILE             scripted input: '120 tap 540 960', '130 key escape',\n"
           "                           '140 drag 800 900 200 900 20' (frames from 0, 1080x1920 reference "
           "pixels)\n"
           "  --window WxH             window or offscreen size (default 540x960)\n"
           "  --editor                 behave as the editor\n"
           "  --data-dir DIR           where saves, preferences and the log go\n"
           "  --language NAME          the language to show (e.g. English, Russian)\n"
           "  --user-id ID             sign in to the games service as ID instead of the local profile\n"
           "  --help                   show this text\n";
}

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as it stands, even one that starts with dashes: "--screenshot
        // --headless" names a file "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--editor") {
            o.editor = true;
        } else if (a == "--frames") {
            // The message set by value() is replaced by the fuller one here. Zero and negative
            // counts are refused, so -1 can only come from the default.
            if (!value(v) || !ToInt(v, o.frames) || o.frames < 1) {
                error = "--frames needs a positive number";
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            if (!value(o.screenshot))
                return std::nullopt;
        } else if (a == "--screenshot-every") {
            // Takes two arguments, the number first; the directory is read only once the number is
            // good.
            if (!value(v) || !ToInt(v, o.screenshotEvery) || o.screenshotEvery < 1 ||
                !value(o.screenshotDir)) {
                error = "--screenshot-every needs a positive number and a directory";
                return std::nullopt;
            }
        } else if (a == "--input") {
            if (!value(o.inputFile))
                return std::nullopt;
        } else if (a == "--window") {
            auto x = v.npos;
            // For "540x960" the x is at index 3, which leaves "540" and "960". "540x960x2" fails,
            // since ToInt refuses "960x2". Both sides must lie from 16 to 8192 inclusive. The
            // order of the tests matters: v is empty until value() fills it.
            if (!value(v) || (x = v.find('x')) == v.npos || !ToInt(v.substr(0, x), o.width) ||
                !ToInt(v.substr(x + 1), o.height) || o.width < 16 || o.height < 16 || o.width > 8192 ||
                o.height > 8192) {
                error = "--window needs WxH, e.g. 540x960";
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            if (!value(o.dataDir))
                return std::nullopt;
        } else if (a == "--language") {
            if (!value(o.language))
                return std::nullopt;
        } else if (a == "--user-id") {
            if (!value(o.userId))
                return std::nullopt;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return o;
}

} // namespace Stickwright::App
