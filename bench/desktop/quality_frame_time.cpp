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
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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
constexpr int kTurnFrames = 40;
constexpr int kSettleFrames = 6;
constexpr int kWarmupFrames = 90;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0.0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

class QualityTurns : public Component {
    BD_COMPONENT(QualityTurns)
  public:
    int rounds = 8;

    void Start() override {
        if (PlayerVehicle* p = ActivePlayerVehicle(scene()))
            if (VehicleController* c = p->controller()) c->SetOverride(0.35f, 0.25f, false);
    }

    void Update() override {
        Apply();  // every frame: the front-end's own adaptive quality must not move the cut
        const auto now = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(now - last_).count();
        last_ = now;
        if (++frame_ <= kWarmupFrames) return;
        if (++inTurn_ > kSettleFrames) frames_.push_back(ms);
        if (inTurn_ < kTurnFrames) return;
        medians_[static_cast<std::size_t>(current_)].push_back(Median(frames_));
        frames_.clear();
        inTurn_ = 0;
        if (++current_ == kCount) {
            current_ = 0;
            if (++round_ == rounds) return Finish();
        }
    }

  private:
    void Apply() {
        const Choice& c = kChoices[frame_ <= kWarmupFrames ? 0 : current_];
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
        std::printf("%-34s %7s %7s %7s  (ms, %d turns of %d frames)\n", "choice", "min", "median",
                    "max", rounds, kTurnFrames - kSettleFrames);
        for (int i = 0; i < kCount; ++i) {
            std::vector<double> m = medians_[static_cast<std::size_t>(i)];
            std::sort(m.begin(), m.end());
            std::printf("%-34s %7.1f %7.1f %7.1f\n", kChoices[i].name, m.front(), Median(m),
                        m.back());
        }
        const auto& t = medians_;
        Share("shadows, cached", t[0], t[2]);
        Share("shadows, every frame", t[1], t[2]);
        Share("4x multisampling", t[3], t[0]);
        Share("edge smoothing", t[4], t[0]);
        engine().Quit();
    }

    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
    long frame_ = 0;
    int inTurn_ = 0, current_ = 0, round_ = 0;
    std::vector<double> frames_;
    std::vector<std::vector<double>> medians_ = std::vector<std::vector<double>>(kCount);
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
        s.CreateObject("QualityTurns")->AddComponent<bd::QualityTurns>()->rounds = rounds;
    });
    bd::DesktopOptions options;
    options.scene = "Bench";
    return bd::RunDesktop(engine, options);
}
