/*
 * Exercises AudioManager, the host integration it draws its providers from, and a UI click-sound
 * component. Recording doubles replace the one-shot output and the host's sound providers, so the
 * tests read requested clips and volumes instead of listening to a device. AudioManager does its
 * setup while it is being added to a scene object, so stored preferences, host and subscribers
 * have to be in place beforehand. Fades are then advanced by stepping frames, and the repeat limit
 * by moving the clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/appkit/Runtime/CoreUtilityToolkit/AppCoreHostIntegration.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/AudioManager.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/SimpleUISoundItem.h"
#include "platform/Audio/AudioDevice.h"
#include "platform/Engine/Prefs.h"
#include "platform/Input/PointerEventData.h"
#include "tests/foundation/appkit/Runtime/ToolkitFixture.h"

namespace AudioProbe {

// Records the one-shots instead of sending them to the silent device.
class RecordingAudioManager : public Marrowfen::UI::App::Audio::AudioManager {
public:
    struct Shot {
        std::string clip;
        float volume;
    };
    std::vector<Shot> shots;
    // Only this last stage is replaced, so the repeat limit and the volume scaling in SimplyPlay
    // still run before a shot is recorded.
    void PlayOneShot(const std::string& clip, float volume) override { shots.push_back({clip, volume}); }
};

struct RecordingSfx : App::ISFXProvider {
    // Both ways of playing end up in this one list, so it shows what was played and in which
    // order, but not through which call.
    std::vector<std::string> played;
    void PlayOneShot(const std::string& clip) override { played.push_back(clip); }
    void Play(const std::string& clip) override { played.push_back(clip); }
};

struct RecordingThirdParty : App::IThirdPartySFXProvider {
    int setUps = 0;
    std::vector<float> volumes;
    void SetUp() override { ++setUps; }
    void UpdateFxVolume(float volume) override { volumes.push_back(volume); }
};

// A host that is always ready. It does not own its providers: they are locals of a test and have
// to live as long as the host is used. A pointer left null stands for a host without that
// provider.
struct Host : App::IAppCoreHostIntegration {
    RecordingSfx* sfx = nullptr;
    RecordingThirdParty* thirdParty = nullptr;
    bool IsReady() const override { return true; }
    // The brackets make the host's answer differ from that of the fallback integration, which
    // returns the key unchanged.
    std::string GetTranslation(const std::string& key) const override { return "<" + key + ">"; }
    Platform::Engine::Ref<App::ISFXProvider> GetSfxProvider() const override { return sfx; }
    Platform::Engine::Ref<App::IThirdPartySFXProvider> GetThirdPartySfxProvider() const override {
        return thirdParty;
    }
};

} // namespace AudioProbe

namespace {

using AudioProbe::RecordingAudioManager;
using Marrowfen::UI::App::Audio::AudioManager;
using Platform::Engine::Prefs;
using Platform::Engine::SceneObject;

class AudioManagerTest : public ToolkitTests::ToolkitFixture {
protected:
    // The listener volume and the setup signal are shared by all managers. A subscriber left over
    // from another test would change the next setup, because its presence leaves both switches at
    // 0.
    void SetUp() override {
        ToolkitFixture::SetUp();
        Platform::Audio::AudioListener::SetVolume(1);
        AudioManager::OnSetupComplete.Clear();
    }
    void TearDown() override {
        AudioManager::OnSetupComplete.Clear();
        ToolkitFixture::TearDown();
    }
    // Setup has already run when this returns, so anything it should see must be arranged before
    // the call.
    static RecordingAudioManager& MakeManager() {
        return SceneObject::Create("audio").AddComponent<RecordingAudioManager>();
    }
};

TEST_F(AudioManagerTest, HostSeamFallsBackToDoNothingIntegration) {
    auto host = std::make_shared<AudioProbe::Host>();
    App::AppCoreHostIntegration::Initialize(host);
    EXPECT_TRUE(App::AppCoreHostIntegration::IsReady());
    EXPECT_EQ(App::AppCoreHostIntegration::Current().GetTranslation("s"), "<s>");

    // Passing null installs the fallback integration: Current can still be called, but it is not
    // ready and both of its providers are missing.
    App::AppCoreHostIntegration::Initialize(nullptr);
    EXPECT_FALSE(App::AppCoreHostIntegration::IsReady());
    EXPECT_EQ(App::AppCoreHostIntegration::Current().GetTranslation("music"), "music");
    EXPECT_TRUE(App::AppCoreHostIntegration::Current().GetSfxProvider().IsMissing());
    EXPECT_TRUE(App::AppCoreHostIntegration::Current().GetThirdPartySfxProvider().IsMissing());

    App::AppCoreHostIntegration::Initialize(host);
    App::AppCoreHostIntegration::Reset();
    EXPECT_FALSE(App::AppCoreHostIntegration::IsReady());
}

TEST_F(AudioManagerTest, SetupBuildsThreeChannelsAndAppliesStoredSwitches) {
    struct Case {
        const char* name;
        // The sentinel applies to both stored values. It leaves the key absent, which is a
        // different case from a stored 0: absent means on, 0 means off.
        float storedMusic; // below 0: not stored
        float storedFx;
        float musicSwitch;
        float fxSwitch;
    };
    const Case cases[] = {
        {"nothing stored", -1, -1, 1, 1},
        {"music off", 0, -1, 0, 1},
        {"both off", 0, 0, 0, 0},
        {"any positive is on", 0.2f, 3, 1, 1},
    };
    for (const auto& c : cases) {
        // Every row needs its own engine and empty preferences, since a key stored by one row
        // would otherwise be read by the next.
        SCOPED_TRACE(c.name);
        Platform::Engine::ResetForTests();
        Prefs::DeleteAll();
        Platform::Engine::SceneManager::RegisterScene("Title", [](Platform::Engine::Scene&) {});
        Platform::Engine::SceneManager::LoadScene("Title");
        if (c.storedMusic >= 0)
            Prefs::SetFloat(AudioManager::IsMusicOn, c.storedMusic);
        if (c.storedFx >= 0)
            Prefs::SetFloat(AudioManager::IsSoundOn, c.storedFx);
        auto& manager = MakeManager();
        EXPECT_EQ(manager.MusicSwitch(), c.musicSwitch);
        EXPECT_EQ(manager.FxSwitch(), c.fxSwitch);
        // Stored values act as switches and not as levels. A stored 0.2 becomes a switch of 1, so
        // the channel gets 0.3 * 1 = 0.3 and not 0.06.
        EXPECT_FLOAT_EQ(manager.GetChannel(0).volume, 0.3f * c.musicSwitch);
        EXPECT_FLOAT_EQ(manager.GetChannel(1).volume, 0.3f * c.musicSwitch);
        EXPECT_FLOAT_EQ(manager.FxChannel().volume, 1.0f * c.fxSwitch);
        EXPECT_TRUE(manager.GetChannel(0).loop);
        EXPECT_TRUE(manager.GetChannel(1).loop);
        EXPECT_FALSE(manager.FxChannel().loop);
        // All three channels are sources on the manager's own object: two looping ones for music
        // and one for effects.
        EXPECT_EQ(manager.Object().GetComponents<Platform::Audio::AudioSource>().size(), 3u);
        // The condition holds only if the key exists although this row did not store it, which
        // would mean that setup had written it.
        EXPECT_FALSE(Prefs::HasKey(AudioManager::IsMusicOn) && c.storedMusic < 0) << "setup never writes";
    }
}

// With a subscriber present, setup does not apply the stored switches, not even the music value of
// 1 saved here. Both stay at 0 until someone calls the enabling methods.
TEST_F(AudioManagerTest, SetupCompleteSubscriberTakesOverTheSwitches) {
    Prefs::SetFloat(AudioManager::IsMusicOn, 1);
    int raised = 0;
    AudioManager::OnSetupComplete.Subscribe([&] { ++raised; });
    auto& manager = MakeManager();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(manager.MusicSwitch(), 0);
    EXPECT_EQ(manager.FxSwitch(), 0);
    manager.EnableMusic(true);
    // The channel goes from silent to its base level of 0.3.
    EXPECT_FLOAT_EQ(manager.GetChannel(0).volume, 0.3f);
}

TEST_F(AudioManagerTest, WarnsWithoutReadyHostAndFeedsThirdPartyProvider) {
    MakeManager();
    EXPECT_TRUE(log.Contains("AppCoreHostIntegration is not ready. Initialize explicit app core integration "
                             "before using AudioManager."));

    Platform::Engine::ResetForTests();
    Platform::Engine::SceneManager::RegisterScene("Title", [](Platform::Engine::Scene&) {});
    Platform::Engine::SceneManager::LoadScene("Title");
    // Declared before the host, which only keeps a pointer to it.
    AudioProbe::RecordingThirdParty thirdParty;
    auto host = std::make_shared<AudioProbe::Host>();
    host->thirdParty = &thirdParty;
    App::AppCoreHostIntegration::Initialize(host);
    Platform::Audio::AudioListener::SetVolume(0.5f);
    auto& manager = MakeManager();
    EXPECT_EQ(thirdParty.setUps, 1);
    ASSERT_FALSE(thirdParty.volumes.empty());
    // With effects on, the provider is given the listener volume of 0.5; turning effects off sends
    // 0.
    EXPECT_FLOAT_EQ(thirdParty.volumes.back(), 0.5f);
    manager.EnableFx(false);
    EXPECT_FLOAT_EQ(thirdParty.volumes.back(), 0.0f);
    // The music base level of 0.3 at a listener volume of 0.5 gives 0.15.
    EXPECT_FLOAT_EQ(manager.GetVolume(0, 1), 0.15f);
}

TEST_F(AudioManagerTest, ChannelsOutsideTheThreeAreRefused) {
    auto& manager = MakeManager();
    // The values just outside the valid range of 0 to 2.
    for (int channel : {-1, 3}) {
        SCOPED_TRACE(channel);
        EXPECT_THROW(manager.GetChannel(channel), Platform::ArgumentOutOfRangeError);
        EXPECT_THROW(manager.GetVolume(channel, 1), Platform::ArgumentOutOfRangeError);
        EXPECT_THROW(manager.PlayInBackground(channel, "theme"), Platform::ArgumentOutOfRangeError);
    }
}

// The limit is kept for each clip. The click at 0.05 s is refused while pop passes at the same
// moment, and the click at 0.081 s passes because it is measured from the one at 0. Had the
// refused click restarted the wait, only 0.031 s would have gone by.
TEST_F(AudioManagerTest, SimplyPlayLimitsEachClipToOncePer80Milliseconds) {
    auto& manager = MakeManager();
    manager.SimplyPlay("click", 1);
    AdvanceClock(0.05);
    manager.SimplyPlay("click", 1);
    manager.SimplyPlay("pop", 0.5f);
    AdvanceClock(0.031);
    manager.SimplyPlay("click", 1);
    ASSERT_EQ(manager.shots.size(), 3u);
    EXPECT_EQ(manager.shots[0].clip, "click");
    // The requested volume is scaled by 0.6, so 1 becomes 0.6 and 0.5 becomes 0.3.
    EXPECT_FLOAT_EQ(manager.shots[0].volume, 0.6f);
    EXPECT_EQ(manager.shots[1].clip, "pop");
    EXPECT_FLOAT_EQ(manager.shots[1].volume, 0.3f);
    EXPECT_EQ(manager.shots[2].clip, "click");
}

TEST_F(AudioManagerTest, PlayInBackgroundFadesUpAndLeavesThePlayingClipAlone) {
    auto& manager = MakeManager();
    auto& music = manager.GetChannel(0);
    manager.PlayInBackground(0, "theme");
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.clip, "theme");
    EXPECT_FLOAT_EQ(music.volume, 0.0f);
    Step(0.5, 2);
    float midway = music.volume;
    EXPECT_GT(midway, 0.0f);
    // Asking for the clip that is already playing must neither restart it nor disturb the fade in
    // progress.
    manager.PlayInBackground(0, "theme");
    EXPECT_FLOAT_EQ(music.volume, midway) << "not restarted";
    Step(0.5, 3);
    EXPECT_FLOAT_EQ(music.volume, 0.3f);

    // A different clip takes over at once and its fade starts again from silence.
    manager.PlayInBackground(0, "battle");
    EXPECT_EQ(music.clip, "battle");
    EXPECT_FLOAT_EQ(music.volume, 0.0f);
}

TEST_F(AudioManagerTest, SmoothStopLeavesChannelsStoppedWithVolumesRestored) {
    auto& manager = MakeManager();
    manager.PlayInBackground(0, "theme");
    manager.PlayInBackground(1, "ambience");
    Step(0.5, 5);
    // Set to something other than its level after setup, so the last check shows that each channel
    // gets back the volume it had before the stop and not a default.
    manager.FxChannel().volume = 0.8f;
    manager.SmoothStopAllMusic();
    Step(0.5, 2);
    EXPECT_LT(manager.GetChannel(0).volume, 0.3f);
    // By now 2.5 seconds have passed, which outlasts the fade. The volumes are put back only
    // together with stopping, so the channels are ready for the next clip without being heard.
    Step(0.5, 3);
    for (int channel = 0; channel < 3; ++channel) {
        SCOPED_TRACE(channel);
        EXPECT_FALSE(manager.GetChannel(channel).IsPlaying());
    }
    EXPECT_FLOAT_EQ(manager.GetChannel(0).volume, 0.3f);
    EXPECT_FLOAT_EQ(manager.GetChannel(1).volume, 0.3f);
    EXPECT_FLOAT_EQ(manager.FxChannel().volume, 0.8f);
}

// End values are limited to the range 0 to 1: 4 ends at 1 and -2 ends at 0. Complete jumps to the
// end without any frames being stepped.
TEST_F(AudioManagerTest, DOFadeClampsItsEndValue) {
    auto& manager = MakeManager();
    auto& music = manager.GetChannel(1);
    music.volume = 0.5f;
    AudioManager::DOFade(music, 4, 1);
    Step(0.5, 3);
    EXPECT_FLOAT_EQ(music.volume, 1.0f);
    AudioManager::DOFade(music, -2, 1).Complete();
    EXPECT_FLOAT_EQ(music.volume, 0.0f);
}

TEST_F(AudioManagerTest, SoundItemPlaysThroughHostProviderAndRetriesWithoutOne) {
    auto& item = SceneObject::Create("button").AddComponent<App::SimpleUISoundItem>();
    item.clickSound = "tap";
    Platform::Input::PointerEventData event;
    // Without a host the click only logs a warning. The same item is used again below, so the
    // failed lookup must not be remembered.
    item.OnPointerClick(event);
    EXPECT_TRUE(log.Contains("AppCoreHostIntegration is not ready. Initialize explicit app core integration "
                             "before using this component."));

    AudioProbe::RecordingSfx sfx;
    auto host = std::make_shared<AudioProbe::Host>();
    host->sfx = &sfx;
    App::AppCoreHostIntegration::Initialize(host);
    item.OnPointerClick(event);
    item.OnPointerClick(event);
    EXPECT_EQ(sfx.played, (std::vector<std::string>{"tap", "tap"}));
}

} // namespace
