// The level results' share of a frame: the whole headless frame of a parking level with its
// judge switched off (0), judging with the car on its way (1), and with the car standing in
// the bay, where the judge checks every tyre against the bay lines each frame (2).

#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/carkit/ParkingJudge.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleLayer.h"
#include "scenes/GameScenes.h"

namespace {

using namespace bd;

void BM_ParkingLevelFrame(benchmark::State& state) {
    const bool judged = state.range(0) != 0;
    const bool parked = state.range(0) == 2;
    Engine engine;
    RegisterGameScenes(engine);
    engine.store.WriteInt("LevelID", 3);
    engine.LoadScene("Day_Car_Parking");
    for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 60);
    Scene& s = *engine.activeScene();
    auto* judge = s.FindObjectOfType<ParkingJudge>();
    GameObject* bay = s.Find("P3_Bay1");
    PlayerVehicle* car = ActivePlayerVehicle(s);
    if (!judge || !bay || !car) {
        state.SkipWithError("no judged parking level");
        return;
    }
    judge->settings.holdSeconds = 1e6f;  // keep judging for the whole run
    judge->settings.limitMinutes = 1000;
    judge->minutes = 1000;
    judge->SetEnabled(judged);
    if (parked) car->Place(bay->WorldPosition(), bay->WorldRotation());
    for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 60);
    for (auto _ : state) engine.Frame(1.0 / 60);
    state.counters["in bay"] = judge->inBay;
}

BENCHMARK(BM_ParkingLevelFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
