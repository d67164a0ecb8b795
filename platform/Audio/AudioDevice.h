#pragma once
// The sound output. Closed (silent) unless opened; Open fails quietly into silence when there
// is no audio device, and headless runs never open it. Clips are "<name>.ogg" or "<name>.wav"
// under the audio directory (game/Resources/Audio unless set).
#include <filesystem>
#include <string_view>

namespace Platform::Audio {

class AudioDevice {
public:
    // True when sound will be heard. Logs once why not when it fails.
    static bool Open();
    static void Close();
    static bool IsOpen();

    static void SetAudioDirectory(std::filesystem::path directory);
    static std::filesystem::path AudioDirectory();
};

// The listener's master volume, 0..1, over every source.
class AudioListener {
public:
    static float Volume();
    static void SetVolume(float volume);
};

} // namespace Platform::Audio
