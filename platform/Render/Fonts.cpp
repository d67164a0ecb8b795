/*
 * Opens the UI font on demand and answers size questions with it. The measuring and handle queries
 * go through Open, which starts SDL_ttf on first use, picks a file and keeps one open font per
 * size and weight in a state shared by the whole process. When no font can be had, Open gives null
 * and each query answers with a fallback of its own, so layout can go on.
 */
#include "platform/Render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include "platform/Core/Log.h"

namespace Platform::Render {

namespace {

struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

struct FontState {
    bool initTried = false;
    bool initOk = false;
    bool reportedMissing = false;
    std::map<std::pair<int, bool>, std::unique_ptr<TTF_Font, FontCloser>> fonts;
};

FontState& State() {
    static FontState state;
    return state;
}

std::string FirstExisting(std::initializer_list<const char*> paths) {
    for (const char* p : paths)
        if (std::filesystem::exists(p))
            return p;
    // With no file present the first path still goes back, so the open fails and the error can
    // name a place.
    return *paths.begin();
}

TTF_Font* Open(TextStyle style) {
    auto& s = State();
    if (!s.initTried) {
        // Set before the try, so a failed start is logged once and not repeated; later calls then
        // return null.
        s.initTried = true;
        s.initOk = TTF_WasInit() || TTF_Init() == 0;
        if (!s.initOk)
            Log::Error(std::string("[Fonts] TTF_Init failed: ") + TTF_GetError());
    }
    if (!s.initOk)
        return nullptr;
    // The key is made after clamping, so sizes 512 and 600 share one font.
    int size = std::clamp(style.pixelSize, 1, 512);
    auto key = std::make_pair(size, style.bold);
    auto it = s.fonts.find(key);
    if (it != s.fonts.end())
        return it->second.get();
    std::string path = style.bold ? Fonts::BoldPath() : Fonts::RegularPath();
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    // A bold file that does not open falls back to regular; the result is stored under the bold
    // key, so the next lookup finds it.
    if (font == nullptr && style.bold)
        font = TTF_OpenFont(Fonts::RegularPath().c_str(), size);
    if (font == nullptr) {
        if (!s.reportedMissing) {
            s.reportedMissing = true;
            Log::Error("[Fonts] no font at " + path + " (install fonts-dejavu-core)");
        }
        // Failures are not stored: the next call tries the files again, but logs nothing more.
        return nullptr;
    }
    s.fonts.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font));
    return font;
}

} // namespace

std::string Fonts::RegularPath() {
    return FirstExisting(
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/dejavu/DejaVuSans.ttf"});
}

std::string Fonts::BoldPath() {
    return FirstExisting({"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                          "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"});
}

bool Fonts::Available() {
    return Open({}) != nullptr;
}

Engine::Vector2 Fonts::Measure(std::string_view utf8, TextStyle style) {
    TTF_Font* font = Open(style);
    if (font == nullptr)
        return {};
    // Empty text has no width but keeps the height of a line.
    if (utf8.empty())
        return {0, static_cast<float>(TTF_FontHeight(font))};
    int w = 0;
    int h = 0;
    std::string text(utf8);
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0)
        return {};
    return {static_cast<float>(w), static_cast<float>(h)};
}

FontMetrics Fonts::Metrics(TextStyle style) {
    TTF_Font* font = Open(style);
    // Without a font the requested pixel size stands in for both values.
    if (font == nullptr)
        return {static_cast<float>(style.pixelSize), static_cast<float>(style.pixelSize)};
    return {static_cast<float>(TTF_FontLineSkip(font)), static_cast<float>(TTF_FontAscent(font))};
}

void* Fonts::Handle(TextStyle style) {
    return Open(style);
}

} // namespace Platform::Render
