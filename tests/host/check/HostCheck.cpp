// Checks a scripted run of the host against its run file: the screenshots the run wrote and the
// log it printed. The run file is the input script (taps, keys, drags) with checks between:
//
//   40 pixel 540 960 #dbcc9e         the pixel at reference (540, 960) of frame 40's screenshot
//   40 pixel 540 960 #dbcc9e 20      ... within 20 per channel (default 12)
//   40 region 100 200 300 80 #f5c733  some pixel of that reference rectangle (x y w h) has the colour
//   40 noregion 100 200 300 80 #f5c733 no pixel of it has the colour
//   log [host] shown Notice          a log line holds the text, after the line the last log check matched
//   nolog [host] tap Screen          no line holds it between the last log check's line and the next one's
//
// Reference coordinates are those of the input scripts: 1080 x 1920, origin top-left, fitted to
// the screenshot as the canvas scaler fits its reference resolution.
// usage: vantelle-host-check RUN_FILE SHOTS_DIR LOG_FILE EVERY
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

std::optional<Rgb> ParseColour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    char* end = nullptr;
    const long value = std::strtol(text.c_str() + 1, &end, 16);
    if (*end != '\0')
        return std::nullopt;
    return Rgb{static_cast<int>((value >> 16) & 0xff), static_cast<int>((value >> 8) & 0xff),
               static_cast<int>(value & 0xff)};
}

std::string Hex(Rgb c) {
    char out[8];
    std::snprintf(out, sizeof out, "#%02x%02x%02x", c.r, c.g, c.b);
    return out;
}

class Shot {
public:
    explicit Shot(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded == nullptr)
            return;
        surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    ~Shot() {
        if (surface_ != nullptr)
            SDL_FreeSurface(surface_);
    }
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;

    bool Valid() const { return surface_ != nullptr; }
    // Reference (1080 x 1920, top-left) to image pixels.
    void Map(double x, double y, int& px, int& py) const {
        const double scale = std::min(surface_->w / 1080.0, surface_->h / 1920.0);
        const double offX = (surface_->w - 1080 * scale) / 2;
        const double offY = (surface_->h - 1920 * scale) / 2;
        px = static_cast<int>(offX + x * scale);
        py = static_cast<int>(offY + y * scale);
    }
    Rgb At(int px, int py) const {
        px = std::clamp(px, 0, surface_->w - 1);
        py = std::clamp(py, 0, surface_->h - 1);
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + py * surface_->pitch;
        const Uint8* p = row + px * 4;
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: vantelle-host-check RUN_FILE SHOTS_DIR LOG_FILE EVERY\n", stderr);
        return 2;
    }
    const std::string shotsDir = argv[2];
    const int every = std::atoi(argv[4]);
    std::ifstream run(argv[1]);
    std::ifstream logFile(argv[3]);
    if (!run || !logFile || every < 1) {
        std::fprintf(stderr, "cannot read %s or %s\n", argv[1], argv[3]);
        return 2;
    }
    std::vector<std::string> log;
    for (std::string line; std::getline(logFile, line);)
        log.push_back(line);

    std::map<int, std::unique_ptr<Shot>> shots;
    auto shotOf = [&](int frame) -> const Shot* {
        auto& slot = shots[frame];
        if (!slot) {
            char name[32];
            std::snprintf(name, sizeof name, "/frame-%05d.png", frame);
            slot = std::make_unique<Shot>(shotsDir + name);
        }
        return slot->Valid() ? slot.get() : nullptr;
    };

    int failures = 0, checks = 0;
    std::size_t logAt = 0;        // the first line after the last log check's match
    std::vector<std::pair<int, std::string>> pendingNologs; // checked up to the next log match
    auto settleNologs = [&](std::size_t upTo) {
        for (const auto& [number, text] : pendingNologs)
            for (std::size_t i = logAt; i < upTo; ++i)
                if (log[i].find(text) != std::string::npos) {
                    std::fprintf(stderr, "line %d: the log has \"%s\": %s\n", number, text.c_str(), log[i].c_str());
                    ++failures;
                    break;
                }
        pendingNologs.clear();
    };

    int number = 0;
    for (std::string line; std::getline(run, line);) {
        ++number;
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#')
            continue;
        if (first == "log" || first == "nolog") {
            std::string text;
            std::getline(words >> std::ws, text);
            ++checks;
            if (first == "nolog") {
                pendingNologs.emplace_back(number, text);
                continue;
            }
            std::size_t i = logAt;
            while (i < log.size() && log[i].find(text) == std::string::npos)
                ++i;
            if (i == log.size()) {
                std::fprintf(stderr, "line %d: no log line \"%s\" after line %zu of the log\n", number, text.c_str(),
                             logAt);
                ++failures;
                settleNologs(log.size());
                continue;
            }
            settleNologs(i);
            logAt = i + 1;
            continue;
        }
        const int frame = std::atoi(first.c_str());
        std::string kind;
        words >> kind;
        if (kind == "tap" || kind == "key" || kind == "drag")
            continue;
        if (kind != "pixel" && kind != "region" && kind != "noregion") {
            std::fprintf(stderr, "line %d: unknown check: %s\n", number, line.c_str());
            return 2;
        }
        double x = 0, y = 0, w = 1, h = 1;
        std::string colourText;
        int tolerance = 12;
        words >> x >> y;
        if (kind != "pixel")
            words >> w >> h;
        words >> colourText;
        if (!(words >> tolerance))
            tolerance = 12;
        const auto colour = ParseColour(colourText);
        if (!colour) {
            std::fprintf(stderr, "line %d: bad colour: %s\n", number, line.c_str());
            return 2;
        }
        if ((frame + 1) % every != 0) {
            std::fprintf(stderr, "line %d: frame %d has no screenshot (every %d frames: %d, %d, ...)\n", number,
                         frame, every, every - 1, 2 * every - 1);
            return 2;
        }
        const Shot* shot = shotOf(frame);
        ++checks;
        if (shot == nullptr) {
            std::fprintf(stderr, "line %d: no screenshot of frame %d\n", number, frame);
            ++failures;
            continue;
        }
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        shot->Map(x, y, x0, y0);
        if (kind == "pixel") {
            const Rgb got = shot->At(x0, y0);
            if (!Near(got, *colour, tolerance)) {
                std::fprintf(stderr, "line %d: frame %d at (%g, %g) is %s, not %s\n", number, frame, x, y,
                             Hex(got).c_str(), colourText.c_str());
                ++failures;
            }
            continue;
        }
        shot->Map(x + w, y + h, x1, y1);
        bool found = false;
        for (int py = y0; py < std::max(y1, y0 + 1) && !found; ++py)
            for (int px = x0; px < std::max(x1, x0 + 1) && !found; ++px)
                found = Near(shot->At(px, py), *colour, tolerance);
        if (found != (kind == "region")) {
            std::fprintf(stderr, "line %d: frame %d, region (%g, %g, %g, %g) %s %s\n", number, frame, x, y, w, h,
                         found ? "has" : "lacks", colourText.c_str());
            ++failures;
        }
    }
    settleNologs(log.size());
    std::printf("%d checks, %d failed\n", checks, failures);
    return failures == 0 ? 0 : 1;
}
