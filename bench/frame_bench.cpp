// One engine frame of a scene whose components all have an Update: the cost of the frame loop
// itself (starts, updates, routines, late updates, drawing hooks) per component, headless. And
// the per-frame questions components ask of a big scene: a held button whether a dialog covers
// it, a camera where the tagged car is.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiBuild.h"
#include "platform/ui/WidgetHit.h"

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

// A screen of `widgets` widgets on panels, two of them closed dialogs, and a button on none.
Button* BuildWidgetScreen(Scene& s, int widgets) {
    for (int i = 0; i < widgets / 10; ++i) {
        Panel* panel = i < 2 ? ui::MakeDialog(s, "Dialog" + std::to_string(i), {}, glm::vec4(1))
                             : ui::MakePanel(s, "Panel" + std::to_string(i), {}, glm::vec4(1));
        for (int j = 0; j < 9; ++j)
            ui::MakeButton(s, "Button" + std::to_string(i * 10 + j), "B", {}, &panel->gameObject());
        if (i < 2) panel->gameObject().SetActive(false);
    }
    return ui::MakeButton(s, "Throttle", "Go", {});
}

// That screen with its button held: each frame the held button asks whether a dialog has
// opened over it.
void BM_FrameWithHeldButton(benchmark::State& state) {
    const int widgets = static_cast<int>(state.range(0));
    Engine engine;
    Button* held = nullptr;
    engine.RegisterScene("Bench", [&](Scene& s) { held = BuildWidgetScreen(s, widgets); });
    engine.LoadScene("Bench");
    engine.Frame(1.0 / 60);
    engine.Frame(1.0 / 60);
    held->PressDown();
    for (auto _ : state) engine.Frame(1.0 / 60);
    if (!held->held()) state.SkipWithError("the button was let go");
    state.counters["widgets"] = widgets;
}
BENCHMARK(BM_FrameWithHeldButton)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The widgets a window frame draws, which its painter asks for once a frame: the same screen,
// unchanged since the last frame.
void BM_ShownWidgets(benchmark::State& state) {
    const int widgets = static_cast<int>(state.range(0));
    Engine engine;
    engine.RegisterScene("Bench", [&](Scene& s) { BuildWidgetScreen(s, widgets); });
    engine.LoadScene("Bench");
    engine.Frame(1.0 / 60);
    engine.Frame(1.0 / 60);
    const Scene& scene = *engine.activeScene();
    for (auto _ : state) benchmark::DoNotOptimize(ui::ShownWidgets(scene));
    state.counters["widgets"] = widgets;
}
BENCHMARK(BM_ShownWidgets)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Follows the tagged car every frame, as the chase cameras do.
class TagFollower : public Component {
    BD_COMPONENT(TagFollower)
  public:
    const GameObject* found = nullptr;
    void Update() override { found = scene().FindWithTag("Player"); }
};

// `objects` untagged objects, the tagged car made last, and one follower.
void BM_FrameFindingTag(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    Engine engine;
    TagFollower* follower = nullptr;
    engine.RegisterScene("Bench", [&](Scene& s) {
        for (int i = 0; i < objects; ++i) s.CreateObject("Prop" + std::to_string(i));
        follower = s.CreateObject("Camera")->AddComponent<TagFollower>();
        s.CreateObject("Car")->tag = "Player";
    });
    engine.LoadScene("Bench");
    engine.Frame(1.0 / 60);
    engine.Frame(1.0 / 60);
    for (auto _ : state) engine.Frame(1.0 / 60);
    if (!follower->found) state.SkipWithError("the car was not found");
    state.counters["objects"] = objects;
}
BENCHMARK(BM_FrameFindingTag)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
