/*
 * Drives SceneAudio by hand and listens to the result: a test changes a SoundSource, calls Update
 * so that the audio side sees the change, then mixes a stretch of sound and checks its peak or
 * samples. Some clips, the beds, are made in the background, and a source that wants one counts as
 * Waiting until it is ready and as Sounding afterwards. The later tests cover what may happen in
 * between: stopping, hiding, switching scenes or quitting.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <thread>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SoundSource.h"
#include "platform/desktop/audio/AudioDevice.h"
#include "platform/desktop/audio/SceneAudio.h"
#include "platform/desktop/audio/SoundClip.h"
#include "support/BedWait.h"
#include "support/Require.h"

namespace bd {
namespace {

// A started scene with one sound source; the device is paused so that only Mix moves sound.
// Public: the cases of a table below work on it.
class SceneAudioTest : public ::testing::Test {
  public:
    void SetUp() override {
        device.SetPaused(true);
        // Runs again on each load of "Sound" and points source at the new component, so a pointer
        // copied before a load must not be used after it.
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

    void UpdateUntilReady() { test::UpdateUntilBedsReady(audio, scene()); }

    AudioDevice device;
    // Declared after the device it refers to, so it is destroyed before it.
    SceneAudio audio{device};
    Engine engine;
    SoundSource* source = nullptr;
};

TEST_F(SceneAudioTest, APlayingShownSourceSoundsUntilStoppedOrHidden) {
    source->clip = "hum";
    source->loop = true;
    source->Play();
    UpdateUntilReady();
    EXPECT_EQ(audio.Sounding(), 1);
    EXPECT_GT(Mix(0.05), 0.f);

    source->gameObject().SetActive(false);
    audio.Update(scene(), 0.01);
    EXPECT_EQ(audio.Sounding(), 0);
    // The source was never stopped, so showing it again is enough to bring the sound back without
    // another Play.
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
    // A muted source goes on playing, so it is heard again without a new Play.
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
        // The voice ends during the mix, but the source learns of it only in this Update.
        audio.Update(scene(), 0.01);
        EXPECT_EQ(source->isPlaying(), loop) << "loop " << loop;
        source->Stop();
        // Lets the audio side see the stop before the next round plays the same clip.
        audio.Update(scene(), 0.01);
    }
}

TEST_F(SceneAudioTest, OneShotsPlayOnTheirOwnVoicesOnceEach) {
    source->PlayOneShot("horn");
    source->PlayOneShot("buy");
    audio.Update(scene(), 0.01);
    // Update has taken the requests out of the source; left there, they would start again in the
    // next frame.
    EXPECT_TRUE(source->TakeOneShots().empty());
    EXPECT_EQ(audio.Sounding(), 0);  // the source's own voice stays silent
    EXPECT_GT(Mix(0.05), 0.f);
    EXPECT_EQ(device.GetStats().activeVoices, 2);
    audio.Update(scene(), 0.01);
    Mix(0.05);
    // Both sounds still run after 0.1 seconds, so a repeated start would show up as more than two
    // voices.
    EXPECT_EQ(device.GetStats().activeVoices, 2) << "no second copy";
}

TEST_F(SceneAudioTest, ASceneSwitchSilencesEverything) {
    source->clip = "alarm";
    source->loop = true;
    source->Play();
    audio.Update(scene(), 0.01);
    // The source is left playing, so the silence comes from Forget and not from a stop.
    audio.Forget();
    EXPECT_EQ(audio.Sounding(), 0);
    EXPECT_EQ(Mix(0.05), 0.f);
}

// The frame that first plays a bed does not wait for it: the source is silent until the bed
// is ready, then fades in from silence, and once risen it is the generator's clip unchanged.
TEST_F(SceneAudioTest, ABedNotMadeYetFadesInOnceReadyAndThenPlaysAsMade) {
    source->clip = "rain";
    source->loop = true;
    source->volume = 0.5f;
    source->Play();
    // A zero time step still starts the making of the bed and registers the source as waiting.
    audio.Update(scene(), 0.0);
    EXPECT_EQ(audio.Waiting(), 1);
    EXPECT_EQ(audio.Sounding(), 0);
    EXPECT_TRUE(source->isPlaying()) << "waiting for a bed is not the clip's end";
    UpdateUntilReady();
    ASSERT_EQ(audio.Sounding(), 1);

    const int fade = static_cast<int>(SceneAudio::kLateFadeIn * device.SampleRate());
    std::vector<float> out(static_cast<std::size_t>(fade + 4800) * 2);
    device.Mix(out.data(), fade + 4800);
    // Loudness of a stretch of frames, measured on the left channel only.
    auto rms = [&](int from, int frames) {
        double sum = 0;
        for (int i = from; i < from + frames; ++i) sum += double(out[2 * i]) * out[2 * i];
        return std::sqrt(sum / frames);
    };
    EXPECT_LT(rms(0, 480), 0.1 * rms(fade, 4800)) << "the first 10 ms are near silence";
    EXPECT_GT(rms(fade / 2, 480), 0.3 * rms(fade, 4800)) << "half way up";

    // The shared pointer is kept so that the reference below stays valid during the loop.
    const std::shared_ptr<const SoundClip> made = clips::Rain(device.SampleRate());
    const SoundClip& rain = *made;
    for (int i = fade; i < fade + 4800; ++i) {
        // The clip is read at the same frame number as the output, so the fade must start at the
        // clip's first sample and skip none. Exact equality also requires the gain to have settled
        // at precisely the source's volume of 0.5.
        const float x = rain.Sample(static_cast<std::size_t>(i)) * 0.5f;
        ASSERT_EQ(out[2 * i], x) << "frame " << i;
        ASSERT_EQ(out[2 * i + 1], x) << "frame " << i;
    }
}

// What happens while the bed is being made decides whether it is heard when it comes: each case
// starts rain in a fresh scene with a fresh library, changes something before the bed is ready,
// waits until it is made, and runs frames on.
TEST_F(SceneAudioTest, WhatChangesWhileABedIsMadeDecidesWhetherItIsHeard) {
    engine.RegisterScene("Quiet", [](Scene&) {});
    struct Case {
        const char* name;
        std::function<void(SceneAudioTest&, SceneAudio&)> meanwhile;
        int sounding;
    };
    const Case kCases[] = {
        {"still playing", [](SceneAudioTest&, SceneAudio&) {}, 1},
        {"stopped (the ambience switched off)",
         [](SceneAudioTest& t, SceneAudio&) { t.source->Stop(); }, 0},
        {"hidden", [](SceneAudioTest& t, SceneAudio&) { t.source->gameObject().SetActive(false); },
         0},
        {"stopped and played again",
         [](SceneAudioTest& t, SceneAudio& a) {
             t.source->Stop();
             // Without this Update the audio side would see only a source that is still playing
             // and never notice the stop.
             a.Update(t.scene(), 0.0);
             t.source->Play();
         },
         1},
        {"asked for by a second source too",
         [](SceneAudioTest& t, SceneAudio& a) {
             SoundSource* second = t.scene().CreateObject("Second")->AddComponent<SoundSource>();
             second->clip = "rain";
             second->loop = true;
             second->Play();
             // Both sources now wait for the same bed, and both must start when it arrives.
             a.Update(t.scene(), 0.0);
         },
         2},
        {"the scene switched",
         [](SceneAudioTest& t, SceneAudio& a) {
             // The voices and waiting entries are dropped before the sources they belong to go
             // away with the old scene.
             a.Forget();
             t.engine.LoadScene("Quiet");
             t.engine.Frame(1.0 / 60.0);
         },
         0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Sets source afresh, which matters after the case that left for "Quiet".
        engine.LoadScene("Sound");
        engine.Frame(1.0 / 60.0);
        SceneAudio local(device);
        source->clip = "rain";
        source->loop = true;
        source->Play();
        local.Update(scene(), 0.0);
        // Guards the premise: if the bed were already made, the change below would not happen
        // while it is in the making.
        ASSERT_TRUE(local.library().Making("Rain"));
        c.meanwhile(*this, local);
        // Gives up after 5000 waits of at least 1 ms, so a bed that never finishes fails the
        // checks below instead of hanging the test.
        for (int i = 0; i < 5000 && local.library().Making("Rain"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        for (int frame = 0; frame < 3; ++frame) local.Update(scene(), 0.0);
        EXPECT_EQ(local.Sounding(), c.sounding);
        EXPECT_EQ(local.Waiting(), 0);
        if (c.sounding == 0) {
            EXPECT_EQ(Mix(0.05), 0.f);
        }
        // The device is shared by the cases, so the voices of this one are silenced before the
        // next begins.
        local.Forget();
    }
}

// Quitting while a bed is being made: the sound goes with the game, the device mixes on.
TEST_F(SceneAudioTest, QuittingWhileABedIsMadeEndsCleanly) {
    for (const char* bed : {"rain", "outdoors"}) {
        SCOPED_TRACE(bed);
        {
            // The inner block destroys this object while the bed may still be in the making; the
            // checks after it run on the device that outlives it.
            SceneAudio quitting(device);
            source->clip = bed;
            source->loop = true;
            source->Play();
            quitting.Update(scene(), 0.0);
            EXPECT_EQ(quitting.Waiting(), 1);
        }
        EXPECT_EQ(Mix(0.05), 0.f);
        // Silence alone could come from a voice at zero volume, so the voice count is checked as
        // well.
        EXPECT_EQ(device.GetStats().activeVoices, 0);
    }
}

}  // namespace
}  // namespace bd
