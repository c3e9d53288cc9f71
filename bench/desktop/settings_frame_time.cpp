// The graphics settings' window frame time: the game's own garage or city at 1280x720 in the
// desktop front-end, the settings taking turns every few frames in the one window, so that the
// changing load of a shared machine falls on all of them alike. Each turn's first frames (the
// switch itself: new multisampled targets, a new shadow map) are left out; the rest give the
// turn's median frame time, start to start as the window runs them. Light shafts are only
// drawn while the camera faces the sun, so they are timed with the sun turned to stand ahead of
// the camera, against the same view without them.
//
//   settings_frame_time SCENE [ROUNDS]      (Garage or Day_Car; default 8 rounds)
//
// Prints, per setting, the least, middle and most of its turns' medians, in milliseconds.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FrameTurns.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/desktop/DesktopRunner.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneBuilders.h"

namespace bd {
namespace {

struct Setting {
    const char* name;
    int quality, samples;
    bool smoothing, bloom, shafts, sunAhead;
};

constexpr Setting kSettings[] = {
    {"High", 0, 0, false, false, false, false},
    {"Medium", 1, 0, false, false, false, false},
    {"Low", 2, 0, false, false, false, false},
    {"High, 2x", 0, 2, false, false, false, false},
    {"High, 4x", 0, 4, false, false, false, false},
    {"High, 8x", 0, 8, false, false, false, false},
    {"High, smoothing", 0, 0, true, false, false, false},
    {"High, bloom", 0, 0, false, true, false, false},
    {"High, sun ahead", 0, 0, false, false, false, true},
    {"sun ahead, shafts", 0, 0, false, false, true, true},
};
constexpr int kCount = static_cast<int>(std::size(kSettings));
constexpr int kWarmupFrames = 60;
constexpr float kSunAheadElevation = 15.f;  // degrees: inside the top of the view

using bench::FrameTurns;

// Switches the engine's render settings in turn and times the frames of each turn.
class SettingsTurns : public Component {
    BD_COMPONENT(SettingsTurns)
  public:
    FrameTurns turns{kCount, kWarmupFrames};

    void Update() override {
        if (kSettings[turns.current()].sunAhead) TurnSunAhead();
        switch (turns.Frame()) {
            case FrameTurns::Step::WarmupEnds:
            case FrameTurns::Step::NextChoice:
                return Apply();
            case FrameTurns::Step::Done:
                return Finish();
            case FrameTurns::Step::WarmingUp:
            case FrameTurns::Step::InTurn:
                return;
        }
    }

    void Awake() override {
        sun_ = scene().FindObjectOfType<Light>();
        if (sun_) sunRotation_ = sun_->gameObject().transform.rotation;
        if (GameObject* camera = scene().FindWithTag("MainCamera"))
            camera_ = camera->GetComponent<Camera>();
    }

  private:
    // The sun low in front of the camera, so its light comes towards it.
    void TurnSunAhead() {
        if (!sun_ || !camera_) return;
        const glm::vec3 f = camera_->gameObject().WorldRotation() * glm::vec3(0.f, 0.f, 1.f);
        const float yaw = glm::degrees(std::atan2(-f.x, -f.z));
        sun_->gameObject().SetWorldRotation(EulerDegrees(kSunAheadElevation, yaw, 0.f));
    }
    void Apply() {
        const Setting& s = kSettings[turns.current()];
        if (sun_ && !s.sunAhead) sun_->gameObject().transform.rotation = sunRotation_;
        RenderSettings& r = engine().render;
        r.qualityLevel = s.quality;
        r.antiAliasing = s.samples;
        r.edgeSmoothing = s.smoothing;
        r.bloom = s.bloom;
        r.lightShafts = s.shafts;
        r.vSyncCount = 0;
        r.adaptiveQuality = false;  // each turn measures its setting as set
    }
    void Finish() {
        turns.Print(
            "setting", [](int i) { return kSettings[i].name; }, 18, 8);
        engine().Quit();
    }

    Light* sun_ = nullptr;
    Camera* camera_ = nullptr;
    glm::quat sunRotation_{1.f, 0.f, 0.f, 0.f};
};

}  // namespace
}  // namespace bd

int main(int argc, char** argv) {
    const std::string scene = argc > 1 ? argv[1] : "Garage";
    if (scene != "Garage" && scene != "Day_Car") {
        std::fprintf(stderr, "usage: settings_frame_time Garage|Day_Car [ROUNDS]\n");
        return 2;
    }
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 8;
    bd::Engine engine;
    bd::RegisterGameScenes(engine);
    // A player past the first start, without the windows it asks.
    for (const char* key : {"ConsentWindow", "NicknameWindow"}) engine.store.WriteInt(key, 1);
    engine.store.WriteInt("FirstRun", 3);
    engine.store.WriteInt("Car0", 3);
    engine.RegisterScene("Bench", [scene, rounds](bd::Scene& s) {
        scene == "Garage" ? bd::BuildGarageScene(s) : bd::BuildDayCarScene(s);
        s.CreateObject("SettingsTurns")->AddComponent<bd::SettingsTurns>()->turns.rounds = rounds;
    });
    bd::DesktopOptions options;
    options.scene = "Bench";
    return bd::RunDesktop(engine, options);
}
