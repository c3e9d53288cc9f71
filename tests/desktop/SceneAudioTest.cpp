#include <gtest/gtest.h>

#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SoundSource.h"
#include "platform/desktop/audio/AudioDevice.h"
#include "platform/desktop/audio/SceneAudio.h"
#include "support/Require.h"

namespace bd {
namespace {

// A started scene with one sound source; the device is paused so that only Mix moves sound.
class SceneAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        device.SetPaused(true);
        engine.RegisterScene("Sound", [this](Scene& s) {
            source = s.CreateObject("Speaker")->AddComponent<SoundSource>();
        });
        engine.LoadScene(0);
        engine.Frame(1.0 / 60.0);
        ASSERT_NE(source, nullptr);
    }
    Scene& scene() { return test::Require(engine.activeScene(), "no scene is active"); }
    // Mixes this much sound and returns its peak.
    float Mix(double seconds) {
        int frames = static_cast<int>(seconds * device.SampleRate());
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        device.Mix(out.data(), frames);
        float peak = 0;
        for (float v : out) peak = std::max(peak, std::abs(v));
        return peak;
    }

    AudioDevice device;
    SceneAudio audio{device};
    Engine engine;
    SoundSource* source = nullptr;
};

TEST_F(SceneAudioTest, APlayingShownSourceSoundsUntilStoppedOrHidden) {
    source->clip = "hum";
    source->loop = true;
    source->Play();
    audio.Update(scene(), 0.01);
    EXPECT_EQ(audio.Sounding(), 1);
    EXPECT_GT(Mix(0.05), 0.f);

    source->gameObject().SetActive(false);
    audio.Update(scene(), 0.01);
    EXPECT_EQ(audio.Sounding(), 0);
    source->gameObject().SetActive(true);
    audio.Update(scene(), 0.01);
    EXPECT_EQ(audio.Sounding(), 1);

    source->Stop();
    audio.Update(scene(), 0.01);
    EXPECT_EQ(audio.Sounding(), 0);
    EXPECT_EQ(Mix(0.05), 0.f);
}

TEST_F(SceneAudioTest, AMutedSourceIsSilent) {
    source->clip = "engine";
    source->loop = true;
    source->mute = true;
    source->Play();
    audio.Update(scene(), 0.01);
    EXPECT_EQ(Mix(0.05), 0.f);
    source->mute = false;
    audio.Update(scene(), 0.01);
    EXPECT_GT(Mix(0.05), 0.f);
}

TEST_F(SceneAudioTest, AClipThatEndsIsReportedToItsSourceAndALoopDoesNotEnd) {
    for (bool loop : {false, true}) {
        source->clip = "click";
        source->loop = loop;
        source->Play();
        audio.Update(scene(), 0.01);
        Mix(2.0);  // longer than the click
        audio.Update(scene(), 0.01);
        EXPECT_EQ(source->isPlaying(), loop) << "loop " << loop;
        source->Stop();
        audio.Update(scene(), 0.01);
    }
}

TEST_F(SceneAudioTest, OneShotsPlayOnTheirOwnVoicesOnceEach) {
    source->PlayOneShot("horn");
    source->PlayOneShot("buy");
    audio.Update(scene(), 0.01);
    EXPECT_TRUE(source->TakeOneShots().empty());
    EXPECT_EQ(audio.Sounding(), 0);  // the source's own voice stays silent
    EXPECT_GT(Mix(0.05), 0.f);
    EXPECT_EQ(device.GetStats().activeVoices, 2);
    audio.Update(scene(), 0.01);
    Mix(0.05);
    EXPECT_EQ(device.GetStats().activeVoices, 2) << "no second copy";
}

TEST_F(SceneAudioTest, ASceneSwitchSilencesEverything) {
    source->clip = "alarm";
    source->loop = true;
    source->Play();
    audio.Update(scene(), 0.01);
    audio.Forget();
    EXPECT_EQ(audio.Sounding(), 0);
    EXPECT_EQ(Mix(0.05), 0.f);
}

}  // namespace
}  // namespace bd
