// One headless frame of the city ("Day_Car"): logic and physics of every component, with the
// traffic bought, the player's car driving and the trailer hooked to it. Components are reached
// by their documented names, so the same file measures a city that has no traffic or trailer.
// Goal: at most 0.5 ms a frame.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/Engine.h"
#include "platform/Reflection.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleLayer.h"
#include "scenes/GameScenes.h"

namespace {

using namespace bd;

constexpr double kDt = 1.0 / 60.0;

// Runs a documented operation of the scene's first component of that type, if there is one.
bool CallByName(Scene& s, const std::string& type, const std::string& operation) {
    for (Component* c : s.ComponentsNamed(type)) {
        Describer d;
        c->Describe(d);
        if (const OperationAccess* op = d.FindOperation(operation)) return op->call(Value());
    }
    return false;
}

// A documented field of the scene's first component of that type, as true or false.
bool Read(Scene& s, const std::string& type, const std::string& field) {
    for (Component* c : s.ComponentsNamed(type)) {
        Describer d;
        c->Describe(d);
        if (const FieldAccess* f = d.FindField(field)) return f->get() == Value(true);
    }
    return false;
}

struct City {
    Engine engine;
    int traffic = 0;
    bool towing = false;

    explicit City(bool withTraffic) {
        RegisterGameScenes(engine);
        engine.store.WriteInt("CarID", 7);
        engine.store.WriteInt("Coins", 1000);
        engine.LoadScene("Day_Car");
        for (int i = 0; i < 3; ++i) engine.Frame(kDt);
        Scene& s = *engine.activeScene();
        if (withTraffic && CallByName(s, "GameManagerCity", "ActivateTraffic"))
            traffic = static_cast<int>(s.ComponentsNamed("TrafficCar").size());
        PlayerVehicle* p = ActivePlayerVehicle(s);
        // Backed into the trailer's bay, the car hooks the trailer; then it drives circles.
        if (GameObject* bay = s.Find("TrailerBay"); bay && p && withTraffic) {
            p->Place(bay->WorldPosition(), bay->WorldRotation());
            for (int i = 0; i < 10; ++i) engine.Frame(kDt);
            towing = Read(s, "TrailerHitch", "hooked");
        }
        if (p)
            if (VehicleController* c = p->controller()) c->SetOverride(0.35f, 0.25f, false);
        for (int i = 0; i < 240; ++i) engine.Frame(kDt);
    }
};

void Report(benchmark::State& state, const City& city) {
    state.counters["traffic_cars"] = city.traffic;
    state.counters["towing"] = city.towing ? 1 : 0;
}

// The measured loop on its own, so that an instruction profile can collect just it
// (valgrind --tool=callgrind --toggle-collect='*MeasuredFrames*').
[[gnu::noinline]] void MeasuredFrames(benchmark::State& state, Engine& engine) {
    for (auto _ : state) engine.Frame(kDt);
}

void BM_CityFrame(benchmark::State& state) {
    City city(state.range(0) != 0);
    MeasuredFrames(state, city.engine);
    Report(state, city);
}
BENCHMARK(BM_CityFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
