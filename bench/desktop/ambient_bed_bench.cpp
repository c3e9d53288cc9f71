// The frame that first asks for an ambient bed: a fresh sound front-end (a library with no bed
// made yet) meets a scene whose sources play one, and `SceneAudio::Update` of that frame is
// timed. Then frames go on, one every half millisecond, until the bed sounds.
//
// BM_FirstRainFrame/0: a bare scene with one rain source playing.
// BM_FirstRainFrame/1: the rainy city ("Day_Car" with "Weather" 1, the ambient sound on): its
// first frame asks for the traffic and the rain, and its cars' engines.
// Counters: heard_ms, from that frame until the bed sounds; wait_frame_us and
// wait_frame_max_us, the median and longest of the frames in between; steady_frame_us and
// steady_frame_max_us, the same of ten frames after, every clip ready. The frames are half a
// millisecond apart. Per iteration the time is the first frame's; min / median / max over the
// repetitions. Runs on SDL's dummy audio driver (its callback mixes on SDL's thread, as in the
// game) unless SDL_AUDIODRIVER says otherwise.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "platform/Engine.h"
#include "platform/SoundSource.h"
#include "platform/desktop/audio/AudioDevice.h"
#include "platform/desktop/audio/SceneAudio.h"
#include "scenes/GameScenes.h"

namespace {

using namespace bd;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The scene's sources that should sound: shown and playing.
int Playing(Scene& scene) {
    int n = 0;
    for (SoundSource* s : scene.FindObjectsOfType<SoundSource>(true))
        n += s->IsActiveAndEnabled() && s->isPlaying() ? 1 : 0;
    return n;
}

Scene& RainScene(Engine& engine, bool city) {
    if (city) {
        RegisterGameScenes(engine);
        engine.store.WriteInt("FirstRun", 3);
        engine.store.WriteInt("AmbientSound", 3);
        engine.store.WriteInt("Weather", 1);
        engine.LoadScene("Day_Car");
    } else {
        engine.RegisterScene("Rain", [](Scene& s) {
            auto* rain = s.CreateObject("Rain")->AddComponent<SoundSource>();
            rain->clip = "rain";
            rain->loop = true;
            rain->volume = 0.5f;
            rain->Play();
        });
        engine.LoadScene(0);
    }
    engine.Frame(1.0 / 60.0);
    engine.Frame(1.0 / 60.0);
    return *engine.activeScene();
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void BM_FirstRainFrame(benchmark::State& state) {
    const bool city = state.range(0) == 1;
    AudioDevice device;
    Engine engine;
    Scene& scene = RainScene(engine, city);
    const int playing = Playing(scene);
    double heard = 0;
    std::vector<double> waits, steady;
    constexpr auto kFrameGap = std::chrono::microseconds(500);
    for (auto _ : state) {
        auto audio = std::make_unique<SceneAudio>(device);
        // As in the game, the front-end is made well before a scene's first frame.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const auto t0 = Clock::now();
        audio->Update(scene, 1.0 / 60.0);
        const auto t1 = Clock::now();
        state.SetIterationTime(Seconds(t1 - t0));
        while (audio->Sounding() < playing && Seconds(Clock::now() - t0) < 2.0) {
            std::this_thread::sleep_for(kFrameGap);
            const auto f0 = Clock::now();
            audio->Update(scene, 1.0 / 60.0);
            waits.push_back(Seconds(Clock::now() - f0));
        }
        heard += Seconds(Clock::now() - t0);
        for (int i = 0; i < 10; ++i) {
            std::this_thread::sleep_for(kFrameGap);
            const auto s0 = Clock::now();
            audio->Update(scene, 1.0 / 60.0);
            steady.push_back(Seconds(Clock::now() - s0));
        }
        audio.reset();
    }
    state.counters["heard_ms"] = 1e3 * heard / static_cast<double>(state.iterations());
    state.counters["wait_frame_us"] = 1e6 * Median(waits);
    state.counters["wait_frame_max_us"] =
        waits.empty() ? 0 : 1e6 * *std::max_element(waits.begin(), waits.end());
    state.counters["steady_frame_us"] = 1e6 * Median(steady);
    state.counters["steady_frame_max_us"] = 1e6 * *std::max_element(steady.begin(), steady.end());
    state.counters["sources"] = playing;
}

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

BENCHMARK(BM_FirstRainFrame)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(20)
    ->Repetitions(5)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
