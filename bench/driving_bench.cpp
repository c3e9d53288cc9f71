// The cost of driving input and cameras in the heaviest driving scene, the city ("Day_Car"),
// with the player's car driving circles: the whole headless frame with the driving screen's
// components (the input, the on-screen wheel and pads, the camera switcher, the bonnet and
// orbit cameras, the speed read-out) switched off, as before they existed, and on; and those
// components' own per-frame work alone.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleLayer.h"
#include "scenes/GameScenes.h"

namespace {

using namespace bd;

constexpr double kDt = 1.0 / 60.0;
const char* const kDrivingScreen[] = {"InputSystem",    "SteeringWheel", "PointerArea",
                                      "CameraSwitcher", "CameraMove",    "MountedCamera",
                                      "SpeedReadout",   "Horn",          "DragCamera"};

struct City {
    Engine engine;
    std::vector<Component*> screen;

    City() {
        RegisterGameScenes(engine);
        engine.store.WriteInt("CarID", 7);
        engine.LoadScene("Day_Car");
        for (int i = 0; i < 3; ++i) engine.Frame(kDt);
        Scene& s = *engine.activeScene();
        if (PlayerVehicle* p = ActivePlayerVehicle(s))
            if (VehicleController* c = p->controller()) c->SetOverride(0.35f, 0.25f, false);
        for (int i = 0; i < 120; ++i) engine.Frame(kDt);
        for (const char* type : kDrivingScreen)
            for (Component* c : s.ComponentsNamed(type)) screen.push_back(c);
    }
};

void BM_CityFrameDrivingScreen(benchmark::State& state) {
    City city;
    const bool on = state.range(0) != 0;
    for (Component* c : city.screen) c->SetEnabled(on);
    for (auto _ : state) city.engine.Frame(kDt);
    state.counters["components"] = static_cast<double>(city.screen.size());
}
BENCHMARK(BM_CityFrameDrivingScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The driving screen's Update and LateUpdate of one frame, without the rest of the frame.
void BM_InputAndCamerasPerFrame(benchmark::State& state) {
    City city;
    for (auto _ : state)
        for (Component* c : city.screen)
            if (c->IsActiveAndEnabled()) {
                c->Update();
                c->LateUpdate();
            }
}
BENCHMARK(BM_InputAndCamerasPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
