// One engine frame of a scene whose components all have an Update: the cost of the frame loop
// itself (starts, updates, routines, late updates, drawing hooks) per component, headless.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/Engine.h"

namespace {

using namespace bd;

// A component with a small per-frame job, so the loop cannot be optimised away.
class Ticker : public Component {
    BD_COMPONENT(Ticker)
  public:
    double total = 0;
    void Update() override { total += time().deltaTime; }
};

// `objects` objects sharing `count` tickers evenly.
void BM_FrameOfUpdatingComponents(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int objects = static_cast<int>(state.range(1));
    Engine engine;
    engine.RegisterScene("Bench", [&](Scene& s) {
        std::vector<GameObject*> holders;
        for (int i = 0; i < objects; ++i)
            holders.push_back(s.CreateObject("Obj" + std::to_string(i)));
        for (int i = 0; i < count; ++i)
            holders[static_cast<std::size_t>(i % objects)]->AddComponent<Ticker>();
    });
    engine.LoadScene("Bench");
    engine.Frame(1.0 / 60);
    engine.Frame(1.0 / 60);
    for (auto _ : state) engine.Frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["components"] = count;
}

BENCHMARK(BM_FrameOfUpdatingComponents)
    ->Args({1000, 1000})
    ->Args({1000, 100})
    ->Args({10000, 10000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
