/*
 * Checks the generated clips, the 16-bit sample store and the mixer that plays clips through
 * SoundPlayer voices and one-shots. Mixing is driven in two ways. With the device paused or null,
 * the test calls Mix and Advance itself, so the output and the playing time are exact. With SDL's
 * dummy driver, the device's own callbacks do the mixing and the test waits on the callback count
 * before reading the statistics. In each device test the device is declared before its players, so
 * it outlives them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <thread>

#include "platform/desktop/audio/AudioDevice.h"
#include "platform/desktop/audio/SoundClip.h"
#include "platform/desktop/audio/SoundPlayer.h"
#include "support/ScopedEnv.h"

namespace bd {
namespace {

// Largest absolute sample. An empty buffer or pure silence gives exactly 0, which is why silence
// can be tested with EXPECT_EQ.
float Peak(const std::vector<float>& v) {
    float m = 0.0f;
    for (float x : v) m = std::max(m, std::abs(x));
    return m;
}

// Reads the samples back through Sample(), so the checks see what playback would get after the
// 16-bit store, not what the generator produced.
std::vector<float> Values(const SoundClip& c) {
    std::vector<float> v(c.samples.size());
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = c.Sample(i);
    return v;
}

TEST(SoundLibrary, AllClipsAreGenerated) {
    SoundLibrary lib(48000);
    const char* names[] = {"Engine",  "Horn",  "Click", "Buy",     "Error",    "Success",
                           "Failure", "Alarm", "Hum",   "Traffic", "Outdoors", "Rain"};
    for (const char* n : names) {
        auto c = lib.Get(n);
        ASSERT_TRUE(c) << n;
        EXPECT_EQ(c->name, n);
        EXPECT_EQ(c->sampleRate, 48000);
        // At 48000 samples a second, 1000 samples is about 21 ms.
        EXPECT_GT(c->samples.size(), 1000u) << n;
        const std::vector<float> v = Values(*c);
        float p = Peak(v);
        EXPECT_GT(p, 0.2f) << n;
        EXPECT_LE(p, 1.0f) << n;
        if (c->loopable) {
            // The end joins the start: no step larger than the clip's typical sample step.
            float join = std::abs(v.back() - v.front());
            // Despite the name this is the largest step between neighbours, not an average. A loop
            // whose join exceeds it by more than 5 % would click on each pass.
            float typical = 0.0f;
            for (std::size_t i = 1; i < v.size(); ++i) {
                typical = std::max(typical, std::abs(v[i] - v[i - 1]));
            }
            EXPECT_LE(join, typical * 1.05f) << n;
        } else {
            // A one-shot has nothing after its last sample, so ending well away from zero would be
            // heard as a click.
            EXPECT_LT(std::abs(v.back()), 0.02f) << n << " ends silent";
        }
    }
    EXPECT_TRUE(lib.Get("Engine")->loopable);
    EXPECT_TRUE(lib.Get("Horn")->loopable);
    EXPECT_TRUE(lib.Get("Alarm")->loopable);
    for (const char* bed : {"Hum", "Traffic", "Outdoors", "Rain"})
        EXPECT_TRUE(lib.Get(bed)->loopable);
    // An unknown name gives null and is not added: the list below still holds 12 names.
    EXPECT_EQ(lib.Get("Nope"), nullptr);
    EXPECT_EQ(lib.Names().size(), 12u);
}

// Samples are kept as 16 bits: within half a step of what was given, and beyond full scale
// clamped to it rather than wrapped round.
TEST(SoundClip, StoresSamplesAs16BitsClampedToFullScale) {
    SoundClip c;
    const std::vector<float> given = {0.0f, 0.5f, -0.25f, 1.0f, -1.0f, 1.7f, -3.0f};
    const std::vector<float> kept = {0.0f, 0.5f, -0.25f, 1.0f, -1.0f, 1.0f, -1.0f};
    c.SetSamples(given);
    ASSERT_EQ(c.samples.size(), given.size());
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_NEAR(c.Sample(i), kept[i], 0.5f * SoundClip::kScale) << given[i];
}

// The beds are made on their first Get: each is made once, and named before it is made.
TEST(SoundLibrary, AnAmbientBedIsMadeOnceOnItsFirstUse) {
    SoundLibrary lib(48000);
    EXPECT_EQ(lib.Names().size(), 12u);
    auto first = lib.Get("Traffic");
    ASSERT_TRUE(first);
    // Comparing shared pointers compares addresses, so an equal clip made a second time would fail
    // here.
    EXPECT_EQ(lib.Get("Traffic"), first);
    EXPECT_EQ(lib.Names().size(), 12u);
}

TEST(Audio, MixPlaysStopsLoopsAndPitches) {
    AudioDevice dev;  // may be real or null; Mix works on either
    // Paused so that the Mix and Advance calls below are what move the voices along, even when a
    // real driver opened.
    dev.SetPaused(true);
    auto clip = std::make_shared<SoundClip>();
    clip->sampleRate = dev.SampleRate();
    // A constant level makes an output sample a direct reading of the gain. At 48000 Hz the clip
    // has 4800 samples, and a Mix of 512 frames uses up about 11 ms of its 100.
    clip->SetSamples(
        std::vector<float>(static_cast<std::size_t>(dev.SampleRate() / 10), 0.5f));  // 0.1 s
    SoundPlayer player(dev, clip);
    // 512 stereo frames, interleaved: buf[0] and buf[1] are the two channels of the first frame.
    std::vector<float> buf(512 * 2);
    dev.Mix(buf.data(), 512);
    EXPECT_EQ(Peak(buf), 0.0f);
    EXPECT_FALSE(player.IsPlaying());
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    dev.Mix(buf.data(), 512);
    EXPECT_NEAR(Peak(buf), 0.5f, 1e-4f);
    player.SetVolume(0.5f);
    dev.Mix(buf.data(), 512);
    // 0.5 from the clip times 0.5 volume, in both channels and from the first frame on, so the
    // change is not faded in.
    EXPECT_NEAR(buf[0], 0.25f, 1e-4f);
    EXPECT_NEAR(buf[1], 0.25f, 1e-4f);
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    dev.Mix(buf.data(), 512);
    EXPECT_EQ(Peak(buf), 0.0f);

    // Runs out after 0.1 s; at pitch 2 after 0.05 s; looping never.
    player.SetVolume(1.0f);
    player.Play();
    dev.Advance(0.06);
    EXPECT_TRUE(player.IsPlaying());
    // 0.06 + 0.05 = 0.11 s, just past the clip's end.
    dev.Advance(0.05);
    EXPECT_FALSE(player.IsPlaying());
    player.SetPitch(2.0f);
    player.Play();
    dev.Advance(0.04);
    EXPECT_TRUE(player.IsPlaying());
    // Time is the position in the clip, not the time elapsed: 0.04 s at pitch 2 is 0.08 s. The
    // next 0.02 s would bring it to 0.12, past the end.
    EXPECT_NEAR(player.Time(), 0.08, 0.002);
    dev.Advance(0.02);
    EXPECT_FALSE(player.IsPlaying());
    player.SetPitch(1.0f);
    player.SetLoop(true);
    player.Play();
    // Three and a half passes of the clip, so it has wrapped round more than once.
    dev.Advance(0.35);
    EXPECT_TRUE(player.IsPlaying());
    dev.Mix(buf.data(), 512);
    EXPECT_GT(Peak(buf), 0.4f);
    player.Pause();
    dev.Mix(buf.data(), 512);
    EXPECT_EQ(Peak(buf), 0.0f);
    player.Resume();
    EXPECT_TRUE(player.IsPlaying());

    // One-shots go away when done; master volume scales everything.
    player.Stop();
    // The player was stopped first, so the one voice counted below is the one-shot.
    dev.PlayOneShot(clip, 1.0f);
    dev.Mix(buf.data(), 512);
    EXPECT_EQ(dev.GetStats().activeVoices, 1);
    dev.SetMasterVolume(0.5f);
    dev.Mix(buf.data(), 512);
    EXPECT_NEAR(buf[0], 0.25f, 1e-4f);
    // Longer than the whole clip, so the one-shot is over whatever the two mixes above used up.
    dev.Advance(0.2);
    dev.Mix(buf.data(), 512);
    EXPECT_EQ(dev.GetStats().activeVoices, 0);
    EXPECT_EQ(Peak(buf), 0.0f);
}

TEST(Audio, DummyDriverCallbackMixesAClip) {
    // The variable matters while the device is being constructed. Holding it in an optional lets
    // reset() end it there instead of at the end of the test.
    std::optional<test::ScopedEnv> driver{std::in_place, "SDL_AUDIODRIVER", "dummy"};
    AudioDevice dev;
    driver.reset();
    ASSERT_FALSE(dev.IsNull()) << "the dummy driver should open";
    EXPECT_STREQ(dev.DriverName(), "dummy");
    SoundLibrary lib(dev.SampleRate());
    SoundPlayer engine(dev, lib.Get("Engine"));
    engine.SetLoop(true);
    engine.SetPitch(1.5f);
    engine.Play();
    // Waits for n callbacks counted from now, not from the device's start. It gives up after 200
    // sleeps of 10 ms, about 2 s, and returns false, so a stalled driver fails the test instead of
    // hanging it.
    auto waitCallbacks = [&](int n) {
        std::uint64_t start = dev.GetStats().callbacks;
        for (int i = 0; i < 200 && dev.GetStats().callbacks < start + n; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return dev.GetStats().callbacks >= start + n;
    };
    ASSERT_TRUE(waitCallbacks(3));
    EXPECT_GT(dev.GetStats().lastPeak, 0.05f);
    EXPECT_EQ(dev.GetStats().activeVoices, 1);
    EXPECT_TRUE(engine.IsPlaying());
    EXPECT_GT(engine.Time(), 0.0);
    engine.Stop();
    // A callback already under way when Stop is called may still count as the first, so the
    // silence is looked for after the second.
    ASSERT_TRUE(waitCallbacks(2));
    EXPECT_EQ(dev.GetStats().lastPeak, 0.0f);
    EXPECT_EQ(dev.GetStats().activeVoices, 0);
    // A one-shot horn is heard, then the voice is gone.
    dev.PlayOneShot(lib.Get("Horn"));
    ASSERT_TRUE(waitCallbacks(2));
    EXPECT_GT(dev.GetStats().lastPeak, 0.05f);
}

TEST(Audio, NullDeviceWhenNoDriverOpens) {
    std::optional<test::ScopedEnv> driver{std::in_place, "SDL_AUDIODRIVER", "no-such-driver"};
    AudioDevice dev;
    driver.reset();
    EXPECT_TRUE(dev.IsNull());
    EXPECT_STREQ(dev.DriverName(), "");
    auto clip = clips::Click(dev.SampleRate());
    SoundPlayer p(dev, clip);
    p.Play();
    EXPECT_TRUE(p.IsPlaying());
    // Playing time still passes without a driver: the click runs out through Advance alone, just
    // as it would on a real device.
    dev.Advance(0.1);
    EXPECT_FALSE(p.IsPlaying());
}

}  // namespace
}  // namespace bd
