// Checks that a file is a PNG of the expected size whose pixels are not all one colour.
// usage: test_app_screenshot FILE.png WIDTH HEIGHT
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: test_app_screenshot FILE.png WIDTH HEIGHT\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    unsigned char header[8] = {};
    in.read(reinterpret_cast<char*>(header), 8);
    // The signature is compared first because IMG_Load also decodes other formats, which would
    // otherwise pass as PNG.
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!in || std::memcmp(header, signature, 8) != 0) {
        std::fprintf(stderr, "%s: not a PNG\n", argv[1]);
        return 1;
    }
    SDL_Surface* s = IMG_Load(argv[1]);
    if (s == nullptr) {
        std::fprintf(stderr, "%s: cannot decode: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    // A wrong size is reported but does not end the check, so a single colour is reported in the
    // same run.
    int ok = s->w == std::atoi(argv[2]) && s->h == std::atoi(argv[3]);
    if (!ok)
        std::fprintf(stderr, "%s: %dx%d\n", argv[1], s->w, s->h);
    // With four bytes per pixel, each pixel compares as one Uint32. If the conversion fails,
    // distinct stays 0 and the check fails.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    int distinct = 0;
    if (rgba != nullptr) {
        const auto* px = static_cast<const Uint32*>(rgba->pixels);
        Uint32 first = px[0];
        // The pitch is in bytes and may include padding, so a quarter of it is the step between
        // rows. The first differing pixel ends both loops.
        for (int y = 0; y < rgba->h && distinct == 0; ++y)
            for (int x = 0; x < rgba->w; ++x)
                if (px[y * rgba->pitch / 4 + x] != first) {
                    distinct = 1;
                    break;
                }
        SDL_FreeSurface(rgba);
    }
    if (!distinct)
        std::fprintf(stderr, "%s: a single colour\n", argv[1]);
    SDL_FreeSurface(s);
    return ok && distinct ? 0 : 1;
}
