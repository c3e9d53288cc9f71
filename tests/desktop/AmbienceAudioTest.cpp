#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Engine.h"
#include "platform/SoundSource.h"
#include "platform/desktop/audio/AudioDevice.h"
#include "platform/desktop/audio/SceneAudio.h"
#include "platform/ui/Toggle.h"
#include "scenes/GameScenes.h"
#include "settings/Settings.h"
#include "settings/SettingsLoader.h"
#include "support/BedWait.h"
#include "support/Require.h"

namespace bd {
namespace {

// The level of what the scene's sound sources put out, over this many seconds (root mean
// square of both channels); the device is paused, so only the mix moves sound on.
float Loudness(AudioDevice& device, SceneAudio& audio, Scene& scene, double seconds) {
    audio.Update(scene, 0.0);
    const int frames = static_cast<int>(seconds * device.SampleRate());
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    device.Mix(out.data(), frames);
    double sum = 0;
    for (float v : out) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(out.size())));
}

// Frames until the scene's bed is made, then past its fade-in.
void Settle(AudioDevice& device, SceneAudio& audio, Scene& scene) {
    test::UpdateUntilBedsReady(audio, scene);
    if (::testing::Test::HasFatalFailure()) return;
    const int frames = static_cast<int>(SceneAudio::kLateFadeIn * device.SampleRate());
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    device.Mix(out.data(), frames);
}

// Each kind of scene plays its own loop while the setting is on, and is silent while it is off.
TEST(AmbienceAudio, EachSceneIsHeardExactlyWhileAmbientSoundIsOn) {
    for (const char* name : {"Garage", "Day_Car", "Day_Car_Parking", "Day_Scene"}) {
        SCOPED_TRACE(name);
        AudioDevice device;
        device.SetPaused(true);
        SceneAudio audio(device);
        Engine engine;
        RegisterGameScenes(engine);
        engine.store.WriteInt("FirstRun", 3);
        engine.store.WriteInt("AmbientSound", 3);
        engine.LoadScene(name);
        engine.Frame(1.0 / 60.0);
        engine.Frame(1.0 / 60.0);
        Scene& scene = test::Require(engine.activeScene(), "no scene");
        // Only the ambient loop is listened to (cars have engines).
        auto& loader = test::Require(scene.FindObjectOfType<SettingsLoader>(true), "no loader");
        for (SoundSource* other : scene.FindObjectsOfType<SoundSource>(true))
            other->mute = other != loader.AmbiantSound;
        Settle(device, audio, scene);
        const float on = Loudness(device, audio, scene, 0.5);
        EXPECT_GT(on, 0.02f) << "the ambient loop is heard";

        auto& settings = test::Require(scene.FindObjectOfType<Settings>(true), "no Settings");
        settings.AmbientSound->SetIsOn(false);
        engine.Frame(1.0 / 60.0);
        EXPECT_EQ(Loudness(device, audio, scene, 0.5), 0.f) << "silent while off";
        settings.AmbientSound->SetIsOn(true);
        engine.Frame(1.0 / 60.0);
        EXPECT_GT(Loudness(device, audio, scene, 0.5), on / 2);
    }
}

}  // namespace
}  // namespace bd
