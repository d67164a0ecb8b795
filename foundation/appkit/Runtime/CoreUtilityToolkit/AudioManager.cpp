/*
 * Plays music and effects through three audio sources that Setup adds to the manager's own object.
 * Setup must run before anything that reaches a channel, because GetChannel throws until the
 * sources exist. A channel's volume is the listener volume times its fixed base level times a 0 or
 * 1 switch, and EnableMusic and EnableFx flip that switch and push the result to the sources.
 * Fades carry their source as tween target, which lets later volume changes cancel them.
 */
#include "foundation/appkit/Runtime/CoreUtilityToolkit/AudioManager.h"

#include <algorithm>

#include "foundation/appkit/Runtime/CoreUtilityToolkit/AppCoreHostIntegration.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/UtcClock.h"
#include "platform/Audio/AudioDevice.h"
#include "platform/Core/Errors.h"
#include "platform/Core/Log.h"
#include "platform/Engine/Prefs.h"
#include "platform/Tweening/Tween.h"
#include "platform/Tweening/Tweens.h"

namespace Marrowfen::UI::App::Audio {

using Platform::Audio::AudioSource;
using Platform::Engine::Ref;

namespace {
// Compared with <=, so a gap of 800,000 ticks is the first that plays again.
constexpr std::int64_t kReplayTicks = 799'999; // 80 ms
constexpr float kBackgroundFadeSeconds = 2.0f;
} // namespace

// Looks the provider up again whenever the reference is empty or its object is gone. The result
// can still be empty, so callers check it.
Ref<::App::IThirdPartySFXProvider> AudioManager::ThirdPartySfxProvider() {
    if (_thirdPartySfxProvider.IsMissing())
        Initialize();
    return _thirdPartySfxProvider;
}

void AudioManager::Initialize() {
    // Only a warning: the lookup below still runs, and the fallback integration answers with an
    // empty reference.
    if (!::App::AppCoreHostIntegration::IsReady())
        Platform::Log::Warning(
            "AppCoreHostIntegration is not ready. Initialize explicit app core integration "
            "before using AudioManager.");
    _thirdPartySfxProvider = ::App::AppCoreHostIntegration::Current().GetThirdPartySfxProvider();
}

void AudioManager::Setup() {
    // Slot 0 stands for all three, so a repeated Setup adds no second set of sources.
    if (_audioSrcList[0].IsMissing()) {
        for (int i = 0; i < ChannelCount; ++i) {
            auto& source = Object().AddComponent<AudioSource>();
            source.playOnAwake = false;
            // Channels 0 and 1 loop; the effects channel does not.
            source.loop = i < FxChannelIndex;
            _audioSrcList[static_cast<std::size_t>(i)] = Ref<AudioSource>(source);
        }
    }
    if (Object().Parent() == nullptr)
        Platform::Engine::DontDestroyOnLoad(Object());
    if (_thirdPartySfxProvider.IsMissing())
        Initialize();
    if (auto provider = _thirdPartySfxProvider.Get())
        provider->SetUp();
    SetupComplete();
    if (OnSetupComplete.Count() > 0)
        return;
    // A missing preference counts as on, and any stored value above 0 becomes exactly 1. The
    // sources must already exist here, since the update calls below reach them.
    _musicVolume = Platform::Engine::Prefs::GetFloat(IsMusicOn, 1.0f) > 0 ? 1.0f : 0.0f;
    UpdateMusicVolume();
    _fxVolume = Platform::Engine::Prefs::GetFloat(IsSoundOn, 1.0f) > 0 ? 1.0f : 0.0f;
    UpdateFxVolume();
}

void AudioManager::CheckChannel(int channel) {
    if (channel < 0 || channel >= ChannelCount)
        throw Platform::ArgumentOutOfRangeError("channel", "The audio channels are 0, 1 and 2.");
}

AudioSource& AudioManager::GetChannel(int channel) const {
    CheckChannel(channel);
    auto& source = _audioSrcList[static_cast<std::size_t>(channel)];
    if (source.IsMissing())
        throw Platform::InvalidOperationError("AudioManager: the audio channels are not set up.");
    return *source;
}

float AudioManager::GetVolume(int channel, float volumeScale) const {
    CheckChannel(channel);
    return Platform::Audio::AudioListener::Volume() * volumeScale *
           _volume[static_cast<std::size_t>(channel)];
}

void AudioManager::PlayInBackground(int channel, const std::string& clip) {
    auto& source = GetChannel(channel);
    // Asking for the clip that is already playing leaves it running without a restart or a new
    // fade.
    if (source.IsPlaying() && source.clip == clip)
        return;
    // Old fades end before the new clip starts, because a fade's kill callback may stop the source
    // and would otherwise silence that clip.
    Platform::Tweening::Tweens::Kill(&source, true);
    source.Stop();
    source.clip = clip;
    source.volume = 0;
    source.Play();
    // With listener volume 1 and music on, channel 0 rises from 0 to 1 * 1 * 0.3 = 0.3.
    DOFade(source, GetVolume(channel, _musicVolume), kBackgroundFadeSeconds);
}

void AudioManager::PlayOneShot(const std::string& clip, float volume) {
    FxChannel().PlayOneShot(clip, _fxVolume * volume);
}

// Skipped calls don't renew the timer, so the gap counts from the last time the clip played: calls
// at 0, 50 and 100 ms play, skip and play. The switch is 0 or 1, so applying it again in
// PlayOneShot changes nothing.
void AudioManager::SimplyPlay(const std::string& clip, float volume) {
    std::int64_t now = ::App::UtcClock::NowTicks();
    auto it = _timers.find(clip);
    if (it != _timers.end() && now - it->second <= kReplayTicks)
        return;
    PlayOneShot(clip, _fxVolume * volume * 0.6f);
    _timers[clip] = now;
}

void AudioManager::EnableMusic(bool on) {
    _musicVolume = on ? 1.0f : 0.0f;
    UpdateMusicVolume();
}

void AudioManager::EnableFx(bool on) {
    _fxVolume = on ? 1.0f : 0.0f;
    UpdateFxVolume();
}

void AudioManager::UpdateMusicVolume() {
    for (int channel = 0; channel < FxChannelIndex; ++channel) {
        auto& source = GetChannel(channel);
        // A fade left running would overwrite the volume set on the next line.
        Platform::Tweening::Tweens::Kill(&source, true);
        source.volume = GetVolume(channel, _musicVolume);
    }
}

void AudioManager::UpdateFxVolume() {
    float volume = GetVolume(FxChannelIndex, _fxVolume);
    FxChannel().volume = volume;
    if (auto provider = ThirdPartySfxProvider().Get())
        provider->UpdateFxVolume(volume);
}

// Stops the effects channel as well as the two music channels.
void AudioManager::StopAllMusic() {
    for (int channel = 0; channel < ChannelCount; ++channel)
        GetChannel(channel).Stop();
}

Platform::Tweening::TweenSequence AudioManager::SmoothStopAllMusic() {
    auto sequence = Platform::Tweening::Tween::Sequence();
    for (int channel = 0; channel < ChannelCount; ++channel) {
        auto& source = GetChannel(channel);
        // Read before the fade starts and put back after the stop; otherwise the effects channel
        // would stay at 0 and later one-shots would be silent.
        float remembered = source.volume;
        Ref<AudioSource> handle(source);
        auto restore = [handle, remembered] {
            if (auto* s = handle.Get()) {
                s->Stop();
                s->volume = remembered;
            }
        };
        // OnKill also runs after OnComplete, so the restore is written once for both ends.
        sequence.Join(DOFade(source, 0, kBackgroundFadeSeconds).OnKill(restore));
    }
    return sequence;
}

void AudioManager::SetupComplete() {
    if (OnSetupComplete.Count() > 0)
        OnSetupComplete.Raise();
}

// The handle lets both tween callbacks cope with a source destroyed mid-fade. SetTarget is what
// Tweens::Kill(&source, ...) matches on, and the end value is clamped to 0..1.
Platform::Tweening::TweenHandle AudioManager::DOFade(AudioSource& source, float endValue, float duration) {
    Ref<AudioSource> handle(source);
    return Platform::Tweening::Tween::To([handle] { return handle ? handle->volume : 0.0f; },
                                         [handle](float v) {
                                             if (auto* s = handle.Get())
                                                 s->volume = v;
                                         },
                                         std::clamp(endValue, 0.0f, 1.0f), duration)
        .SetTarget(&source)
        .SetLink(source.Object());
}

} // namespace Marrowfen::UI::App::Audio
