#pragma once
// What the audio source shares with the device: the mixer's state and loaded clips.
#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace Platform::Audio::Detail {

struct ChunkFree {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};

struct State {
    bool open = false;
    bool reported = false;
    float listenerVolume = 1;
    std::filesystem::path directory;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> chunks;
};

State& S();
// The clip by name, loaded once; null when silent or missing (a missing one warns once).
Mix_Chunk* Chunk(const std::string& name);
// A source volume under the listener's, as the mixer counts it.
int MixVolume(float volume);

} // namespace Platform::Audio::Detail
