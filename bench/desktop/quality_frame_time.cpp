// What shadows and anti-aliasing cost in the city's window: "Day_Car" at 1280x720 in the desktop
// front-end, the player's car driving circles through the traffic, the choices taking turns
// every few frames in the one window so that a shared machine's changing load falls on all of
// them alike. Each turn's first frames (the switch itself) are left out.
//
//   quality_frame_time [ROUNDS]      (default 8)
//
// Prints each choice's least, middle and most turn median (ms), then the shares the goals name:
// shadows = 1 - no shadows / shadows; anti-aliasing = 1 - none / with it, each from the turn
// medians of one round, least, middle and most over the rounds.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FrameTurns.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/desktop/DesktopRunner.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleLayer.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneBuilders.h"

namespace bd {
namespace {

struct Choice {
    const char* name;
    int samples;
    bool smoothing, cache;
    int cut;  // adaptive quality's cut, held: 3 = no shadows
};

// Quality level 0 (the best) throughout.
constexpr Choice kChoices[] = {
    {"shadows, cached", 0, false, true, 0},
    {"shadows, every frame", 0, false, false, 0},
    {"no shadows", 0, false, true, 3},
    {"cached, 4x multisampling", 4, false, true, 0},
    {"cached, edge smoothing", 0, true, true, 0},
};
constexpr int kCount = static_cast<int>(std::size(kChoices));
constexpr int kWarmupFrames = 90;

using bench::FrameTurns;
using bench::Median;

class QualityTurns : public Component {
    BD_COMPONENT(QualityTurns)
  public:
    FrameTurns turns{kCount, kWarmupFrames};

    void Start() override {
        if (PlayerVehicle* p = ActivePlayerVehicle(scene()))
            if (VehicleController* c = p->controller()) c->SetOverride(0.35f, 0.25f, false);
    }

    void Update() override {
        Apply();  // every frame: the front-end's own adaptive quality must not move the cut
        if (turns.Frame() == FrameTurns::Step::Done) Finish();
    }

  private:
    void Apply() {
        const Choice& c = kChoices[turns.warmingUp() ? 0 : turns.current()];
        RenderSettings& r = engine().render;
        r.qualityLevel = 0;
        r.antiAliasing = c.samples;
        r.edgeSmoothing = c.smoothing;
        r.shadowCache = c.cache;
        r.adaptiveQuality = true;
        r.adaptiveCut = c.cut;
        r.bloom = r.lightShafts = false;
        r.vSyncCount = 0;
    }
    static void Share(const char* what, const std::vector<double>& with,
                      const std::vector<double>& without) {
        std::vector<double> shares;
        for (std::size_t i = 0; i < with.size() && i < without.size(); ++i)
            shares.push_back(100.0 * (1.0 - without[i] / with[i]));
        std::sort(shares.begin(), shares.end());
        std::printf("%-34s %7.1f %7.1f %7.1f  (%% of the frame)\n", what, shares.front(),
                    Median(shares), shares.back());
    }
    void Finish() {
        turns.Print(
            "choice", [](int i) { return kChoices[i].name; }, 34, 7);
        Share("shadows, cached", turns.medians(0), turns.medians(2));
        Share("shadows, every frame", turns.medians(1), turns.medians(2));
        Share("4x multisampling", turns.medians(3), turns.medians(0));
        Share("edge smoothing", turns.medians(4), turns.medians(0));
        engine().Quit();
    }
};

}  // namespace
}  // namespace bd

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 8;
    bd::Engine engine;
    bd::RegisterGameScenes(engine);
    for (const char* key : {"ConsentWindow", "NicknameWindow"}) engine.store.WriteInt(key, 1);
    engine.store.WriteInt("FirstRun", 3);
    engine.store.WriteInt("Car0", 3);
    engine.RegisterScene("Bench", [rounds](bd::Scene& s) {
        bd::BuildDayCarScene(s);
        s.CreateObject("QualityTurns")->AddComponent<bd::QualityTurns>()->turns.rounds = rounds;
    });
    bd::DesktopOptions options;
    options.scene = "Bench";
    return bd::RunDesktop(engine, options);
}
