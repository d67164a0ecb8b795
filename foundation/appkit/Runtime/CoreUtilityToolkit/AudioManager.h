#pragma once
// The toolkit's sound: two looping music channels (0 and 1) and an effects channel (2), with
// on/off switches read from the preferences "music_volume" and "fx_volume". It lives across scene
// loads once set up.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "foundation/appkit/Runtime/CoreUtilityToolkit/ISFXProvider.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/IThirdPartySFXProvider.h"
#include "foundation/appkit/Runtime/XSceneSingleton/AbstractLazySingleton.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/Signal.h"
#include "platform/Tweening/TweenHandle.h"
#include "platform/Tweening/TweenSequence.h"

namespace Marrowfen::UI::App::Audio {

class AudioManager : public ::App::AbstractLazySingleton<AudioManager>, public ::App::ISFXProvider {
public:
    static constexpr const char* IsMusicOn = "music_volume";
    static constexpr const char* IsSoundOn = "fx_volume";
    static constexpr int ChannelCount = 3;
    static constexpr int FxChannelIndex = 2;

    // Raised at the end of setup. While it has subscribers, setup leaves the stored switches to them.
    inline static Platform::Engine::Signal<> OnSetupComplete;

    Platform::Engine::Ref<::App::IThirdPartySFXProvider> ThirdPartySfxProvider();
    void Initialize();
    void Setup() override;

    void PlayInBackground(int channel, const std::string& clip);
    float GetVolume(int channel, float volumeScale) const;
    // Virtual so that a host can route one-shots elsewhere; every effect goes through it.
    virtual void PlayOneShot(const std::string& clip, float volume);
    // Plays a clip at most once every 80 ms.
    void SimplyPlay(const std::string& clip, float volume);
    Platform::Audio::AudioSource& FxChannel() const { return GetChannel(FxChannelIndex); }
    Platform::Audio::AudioSource& GetChannel(int channel) const;
    void EnableMusic(bool on);
    void EnableFx(bool on);
    void UpdateMusicVolume();
    void UpdateFxVolume();
    void StopAllMusic();
    Platform::Tweening::TweenSequence SmoothStopAllMusic();
    virtual void SetupComplete();
    void PlayOneShot(const std::string& clip) override { PlayOneShot(clip, 1.0f); }
    void Play(const std::string& clip) override { PlayOneShot(clip, 1.0f); }

    static Platform::Tweening::TweenHandle DOFade(Platform::Audio::AudioSource& source, float endValue,
                                                  float duration);

    float MusicSwitch() const { return _musicVolume; }
    float FxSwitch() const { return _fxVolume; }

private:
    static void CheckChannel(int channel);

    std::array<float, ChannelCount> _volume{0.3f, 0.3f, 1.0f};
    float _fxVolume = 0;
    float _musicVolume = 0;
    std::array<Platform::Engine::Ref<Platform::Audio::AudioSource>, ChannelCount> _audioSrcList;
    Platform::Engine::Ref<::App::IThirdPartySFXProvider> _thirdPartySfxProvider;
    std::map<std::string, std::int64_t> _timers;
};

} // namespace Marrowfen::UI::App::Audio
