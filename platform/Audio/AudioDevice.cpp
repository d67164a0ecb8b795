/*
 * Keeps one process-wide mixer state behind S(), shared by the device, the listener's volume and
 * the helpers that load clips and scale volumes. Open has to succeed before a clip can load; until
 * then each lookup gives null and callers stay silent. Clips load on first use and stay cached
 * until Close or a change of directory.
 */
#include "platform/Audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Audio/Detail/Mixer.h"
#include "platform/Core/Log.h"

#ifndef SW_RESOURCES_DIR
#define SW_RESOURCES_DIR "game/Resources"
#endif

namespace Platform::Audio {

namespace Detail {

State& S() {
    static State s{false, false, 1, std::filesystem::path(SW_RESOURCES_DIR) / "Audio", {}};
    return s;
}

// The cache owns the returned chunk, so callers must not free it. A miss is stored as null too,
// which limits a missing clip to one search and one warning until the cache is cleared. A name
// containing ".." is refused without a warning, and ".ogg" is tried before ".wav".
Mix_Chunk* Chunk(const std::string& name) {
    auto& s = S();
    if (!s.open || name.empty() || name.find("..") != std::string::npos)
        return nullptr;
    if (auto it = s.chunks.find(name); it != s.chunks.end())
        return it->second.get();
    Mix_Chunk* chunk = nullptr;
    for (const char* ext : {".ogg", ".wav"}) {
        auto path = s.directory / (name + ext);
        if (std::filesystem::exists(path) && (chunk = Mix_LoadWAV(path.string().c_str())) != nullptr)
            break;
    }
    if (chunk == nullptr)
        Log::Warning("[Audio] clip \"" + name + "\" not found in " + s.directory.string());
    s.chunks.emplace(name, std::unique_ptr<Mix_Chunk, ChunkFree>(chunk));
    return chunk;
}

// The clamp acts on the product: a volume of 0.5 under a listener at 0.5 gives 0.25, which is 32
// of the mixer's 128.
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v * S().listenerVolume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace Detail

using Detail::S;

bool AudioDevice::Open() {
    auto& s = S();
    if (s.open)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (!s.reported) {
            s.reported = true;
            Log::Warning(std::string("[Audio] no audio device, running silent: ") + SDL_GetError());
        }
        return false;
    }
    Mix_AllocateChannels(16);
    s.open = true;
    return true;
}

void AudioDevice::Close() {
    auto& s = S();
    if (!s.open)
        return;
    // Playback stops before the chunks it reads are freed, and they are freed while the mixer is
    // still open.
    Mix_HaltChannel(-1);
    s.chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
}

bool AudioDevice::IsOpen() {
    return S().open;
}

void AudioDevice::SetAudioDirectory(std::filesystem::path directory) {
    S().chunks.clear();
    S().directory = std::move(directory);
}

std::filesystem::path AudioDevice::AudioDirectory() {
    return S().directory;
}

float AudioListener::Volume() {
    return S().listenerVolume;
}

void AudioListener::SetVolume(float volume) {
    S().listenerVolume = std::clamp(volume, 0.0f, 1.0f);
}

} // namespace Platform::Audio
