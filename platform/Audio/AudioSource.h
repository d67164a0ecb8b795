#pragma once
// AudioSource: plays a clip by name with a volume and an optional loop, or fires one-shot
// clips over it. Without an open device it keeps its state and makes no sound.
#include <string>

#include "platform/Engine/Component.h"

namespace Platform::Audio {

class AudioSource : public Engine::Component {
public:
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    void Awake() override;
    void OnDisable() override;
    void Update() override;

    void Play();
    void Stop();
    void PlayOneShot(const std::string& clipName, float volumeScale = 1);
    bool IsPlaying() const;

private:
    void ApplyVolume();
    int channel_ = -1;
    bool playing_ = false; // as far as the source knows when silent
};

} // namespace Platform::Audio
