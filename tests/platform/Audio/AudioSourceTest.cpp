// Without a device the audio layer keeps its state and stays silent instead of failing.
#include <gtest/gtest.h>

#include "platform/Audio/AudioDevice.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/Log.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/SceneObject.h"

using namespace Platform;

struct SilentAudio : ::testing::Test {
    void SetUp() override {
        Log::SetStderrEnabled(false);
        Engine::ResetForTests();
    }
    void TearDown() override { Engine::ResetForTests(); }
};

TEST_F(SilentAudio, SourcePlaysAndStopsWithoutADevice) {
    ASSERT_FALSE(Audio::AudioDevice::IsOpen());
    auto& source = Engine::SceneObject::Create("Music").AddComponent<Audio::AudioSource>();
    source.clip = "theme";
    source.loop = true;
    source.Play();
    Engine::FrameLoop::Step(1.0 / 60);
    EXPECT_TRUE(source.IsPlaying()); // a looping source plays on, silently
    source.PlayOneShot("click");
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    source.loop = false;
    source.Play();
    Engine::FrameLoop::Step(1.0 / 60);
    EXPECT_FALSE(source.IsPlaying()); // a silent one-time play ends at once
}

TEST_F(SilentAudio, ListenerVolumeIsClamped) {
    struct Case {
        float in, out;
    };
    for (const Case c : {Case{0.5f, 0.5f}, Case{-1, 0}, Case{3, 1}}) {
        SCOPED_TRACE(c.in);
        Audio::AudioListener::SetVolume(c.in);
        EXPECT_FLOAT_EQ(Audio::AudioListener::Volume(), c.out);
    }
    Audio::AudioListener::SetVolume(1);
}
