// The desktop executable. Until the scenes exist it only knows its flags.
#include <cstdio>
#include <cstring>

#include "platform/Core/Log.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("usage: stickwright [--help]");
            return 0;
        }
    }
    Platform::Log::Info("[stickwright] starting");
    return 0;
}
