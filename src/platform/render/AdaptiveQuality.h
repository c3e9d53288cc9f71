#pragma once

#include <string>
#include <vector>

namespace bd {

struct RenderSettings;

// Lowers the picture while frames run over their budget, and raises it again when there is
// room: the steps, cheapest loss first, are no anti-aliasing, a shadow map of half the size,
// no shadows, no glow or sun rays, the 3D scene drawn at three quarters of the window's size,
// then at half, then at 40 % (scaled up to the window; widgets and text stay at full size). Frame
// times are judged by their median over a period of a few seconds, so a single slow frame (a scene
// load, a new shadow layer) changes nothing. Going back up is a try: if the frames then run over
// again, it steps down and waits twice as long before the next try.
// Pure bookkeeping; the window's front-end feeds it and applies the cut it gives.
class AdaptiveQuality {
  public:
    // 1 no anti-aliasing, 2 half shadow map, 3 no shadows, 4 no glow or rays, 5 scene at 3/4,
    // 6 scene at 1/2, 7 scene at 2/5.
    static constexpr int kSteps = 7;

    struct Settings {
        double budget = 1.0 / 60.0;  // seconds a frame may take
        double period = 2.0;         // seconds of frames a judgement takes
        double over = 1.0;           // a period's median above budget * over steps down,
        double syncedOver = 1.1;     // or above budget * syncedOver while frames wait for the
                                     // screen's refresh (a 60 Hz frame is the budget itself)
        double room = 0.9;           // and one below budget * room may try a step up
        double firstWait = 8.0;      // seconds at a cut before the first try to step up
        double longestWait = 64.0;
    };

    AdaptiveQuality() : AdaptiveQuality(Settings{}) {}
    explicit AdaptiveQuality(const Settings& settings);

    // One frame of `seconds`. `applies` tells which steps change anything (bit s-1 for step s;
    // see AdaptiveStepsThatApply): the others are skipped. Returns whether the cut changed.
    bool Frame(double seconds, unsigned applies);
    int Cut() const { return cut_; }
    // Whether frames wait for the screen's refresh (vertical sync).
    void SetSynced(bool synced) { synced_ = synced; }
    // Back to no cut (adaptive quality switched off, or a new scene).
    void Reset();

  private:
    int Next(int from, int direction, unsigned applies) const;

    Settings settings_;
    std::vector<double> period_;
    double periodTime_ = 0.0;
    double sinceChange_ = 0.0;
    double wait_ = 0.0;
    bool trying_ = false;  // the last change was a step up not yet proven
    bool synced_ = false;
    int cut_ = 0;
};

// What the renderer draws at a cut.
struct AdaptiveCutLook {
    bool antiAliasing = true;  // as the settings ask; false: none
    int shadowCut = 0;         // 0 as the quality level says, 1 half the map, 2 none
    bool glowAndRays = true;   // bloom and light shafts as the settings ask; false: neither
    float sceneScale = 1.0f;   // of the window's size, the target the 3D scene is drawn into
};
AdaptiveCutLook AdaptiveCutLookAt(int cut);

// The steps that change anything at these settings (bit s-1 for step s): no anti-aliasing
// only when there is some, the shadow steps only when the quality level has shadows, no glow
// or rays only when either is on; the scene's size always.
unsigned AdaptiveStepsThatApply(const RenderSettings& settings);

// What the frame-rate display says of a cut: "" for none, else "lowered:" and what the steps
// up to the cut that apply dropped, each after `separator` ("lowered: no shadows, scene at
// 75 %" with the first after a space and the others after ", ").
std::string AdaptiveCutNote(int cut, unsigned applies, const char* first = " ",
                            const char* separator = ", ");

}  // namespace bd
