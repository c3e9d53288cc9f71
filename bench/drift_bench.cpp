// Drift scoring in the city: the player's car drifts in circles on the drift area (city-parking
// group 12, drift handling), with the traffic bought when the city sells it.
//   BM_CityDriftFrame/N   whole headless engine frame with the drift parts of mask N at work:
//                         1 SkidMarks (ray, slip, report), 2 their trails, 4 their smoke,
//                         8 the DriftManager and DriftCollision; /0 has none of them, /15 all,
//                         and the differences are what each part costs
//   BM_DriftSession       ten minutes of game time of drifting: trail points, smoke particles,
//                         pending stops and resident memory after 1 and after 10 minutes
// Goal: the drift parts well under 5 % of a frame, and memory flat from minute 1 to minute 10.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "content/LevelLayouts.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Reflection.h"
#include "platform/Services.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/TrailRenderer.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleLayer.h"
#include "play/drift/DriftCollision.h"
#include "play/drift/DriftManager.h"
#include "play/drift/SkidMarks.h"
#include "scenes/GameScenes.h"

namespace {

using namespace bd;

constexpr double kDt = 1.0 / 60.0;
const glm::vec3 kPad{0.f, 0.f, 180.f};  // the drift area's middle

struct DriftingCity {
    Engine engine;
    PlayerVehicle* car = nullptr;
    DriftManager* manager = nullptr;
    std::uint64_t frame = 0;
    bool traffic = false;

    DriftingCity() {
        engine.services().links.launch = false;
        engine.store.WriteInt("LevelIDCITY", kCityDriftLevel);
        engine.store.WriteInt("CityLockStatus", 1);
        engine.store.WriteInt("Coins", 100000);
        RegisterGameScenes(engine);
        engine.LoadScene("Day_Car");
        for (int i = 0; i < 3; ++i) engine.Frame(kDt);
        Scene& s = *engine.activeScene();
        traffic = BuyTraffic(s);
        car = ActivePlayerVehicle(s);
        manager = s.FindObjectOfType<DriftManager>();
        Restart();
    }

    // The city's traffic, when the scene has its menu controller (by name: no header needed).
    static bool BuyTraffic(Scene& s) {
        for (Component* c : s.ComponentsNamed("GameManagerCity")) {
            Describer d;
            c->Describe(d);
            if (const OperationAccess* buy = d.FindOperation("ActivateTraffic")) {
                buy->call(Value());
                return true;
            }
        }
        return false;
    }

    // Back to the pad's side, heading along it at drifting speed.
    void Restart() {
        car->Place(kPad + glm::vec3(-15.f, 0.f, -10.f), glm::quat(1, 0, 0, 0));
        car->SetSpeedKmh(60.f);
    }

    // Every 6 s a drift: the hand brake pulled for half a second at full lock, donuts on the
    // throttle until 4 s, then straight on so the drift ends and banks.
    void Frame() {
        const std::uint64_t phase = frame % 360;
        car->controller()->SetOverride(0.8f, phase < 240 ? 1.f : 0.f, phase < 30);
        engine.Frame(kDt);
        ++frame;
        glm::vec3 p = car->position();
        if (glm::distance(glm::vec2(p.x, p.z), glm::vec2(kPad.x, kPad.z)) > 28.f) Restart();
    }

    template <typename T>
    void Switch(bool on) {
        for (auto* c : engine.activeScene()->FindObjectsOfType<T>(true)) c->SetEnabled(on);
    }
    void SwitchDrift(std::int64_t mask) {
        Switch<SkidMarks>(mask & 1);
        Switch<TrailRenderer>(mask & 2);
        Switch<ParticleEmitter>(mask & 4);
        Switch<DriftManager>(mask & 8);
        Switch<DriftCollision>(mask & 8);
    }

    std::size_t TrailPoints() const {
        std::size_t n = 0;
        for (auto* t : engine.activeScene()->FindObjectsOfType<TrailRenderer>(true))
            n += t->strip.PointCount();
        return n;
    }
    std::size_t Particles() const {
        std::size_t n = 0;
        for (auto* p : engine.activeScene()->FindObjectsOfType<ParticleEmitter>(true))
            n += p->particles.Count();
        return n;
    }
};

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

void BM_CityDriftFrame(benchmark::State& state) {
    DriftingCity city;
    city.SwitchDrift(state.range(0));
    for (int i = 0; i < 600; ++i) city.Frame();  // marks laid, smoke in the air
    for (auto _ : state) city.Frame();
    state.counters["traffic"] = city.traffic ? 1 : 0;
    state.counters["drifting"] = city.manager->isDrifting ? 1 : 0;
    state.counters["trail_points"] = static_cast<double>(city.TrailPoints());
    state.counters["particles"] = static_cast<double>(city.Particles());
    state.counters["total"] = city.manager->totalDriftScore;
}
BENCHMARK(BM_CityDriftFrame)
    ->Arg(0)
    ->Arg(8)
    ->Arg(9)
    ->Arg(11)
    ->Arg(13)
    ->Arg(15)
    ->Unit(benchmark::kMicrosecond);

void BM_DriftSession(benchmark::State& state) {
    for (auto _ : state) {
        DriftingCity city;
        const double start = ResidentMiB();
        auto sample = [&](const char* at) {
            const std::string m = at;
            state.counters["trail_points_" + m] = static_cast<double>(city.TrailPoints());
            state.counters["trail_KiB_" + m] =
                static_cast<double>(city.TrailPoints()) * sizeof(TrailStrip::Point) / 1024.0;
            state.counters["particles_" + m] = static_cast<double>(city.Particles());
            state.counters["rss_MiB_" + m] = ResidentMiB() - start;
        };
        for (int i = 0; i < 60 * 60; ++i) city.Frame();
        sample("1min");
        for (int i = 0; i < 9 * 60 * 60; ++i) city.Frame();
        sample("10min");
        state.counters["total"] = city.manager->totalDriftScore;
    }
}
BENCHMARK(BM_DriftSession)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
