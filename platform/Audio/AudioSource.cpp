/*
 * Follows at most one mixer channel for the source's own clip, from Play until Stop or until
 * Update finds it finished. One-shots run on channels that the source does not remember.
 */
#include "platform/Audio/AudioSource.h"

#include "platform/Audio/Detail/Mixer.h"

namespace Platform::Audio {

using Detail::Chunk;
using Detail::MixVolume;
using Detail::S;

void AudioSource::Awake() {
    if (playOnAwake)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Update() {
    if (channel_ >= 0 && S().open) {
        if (!Mix_Playing(channel_)) {
            channel_ = -1;
            playing_ = false;
        } else {
            // Applied again on each update, so a change to volume, mute or the listener's volume
            // reaches a clip that is already playing.
            ApplyVolume();
        }
    } else if (playing_ && !loop && !S().open) {
        playing_ = false; // a silent one-time play ends at once
    }
}

void AudioSource::ApplyVolume() {
    if (channel_ >= 0)
        Mix_Volume(channel_, mute ? 0 : MixVolume(volume));
}

void AudioSource::Play() {
    Stop();
    // Set before the lookup, so a source without a device still counts as playing; Update then
    // ends it unless it loops.
    playing_ = true;
    Mix_Chunk* chunk = Chunk(clip);
    if (chunk == nullptr)
        return;
    channel_ = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    ApplyVolume();
}

void AudioSource::Stop() {
    if (channel_ >= 0 && S().open)
        Mix_HaltChannel(channel_);
    channel_ = -1;
    playing_ = false;
}

void AudioSource::PlayOneShot(const std::string& clipName, float volumeScale) {
    Mix_Chunk* chunk = Chunk(clipName);
    if (chunk == nullptr || mute)
        return;
    // The channel is not kept, so Stop does not end a one-shot and later volume or mute changes
    // leave it alone.
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0)
        Mix_Volume(channel, MixVolume(volume * volumeScale));
}

bool AudioSource::IsPlaying() const {
    return playing_;
}

} // namespace Platform::Audio
