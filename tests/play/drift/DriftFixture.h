#pragma once

#include "platform/GameObject.h"
#include "play/drift/DriftManager.h"
#include "scenes/drift/DriftSite.h"
#include "support/Require.h"
#include "support/SceneFixture.h"

namespace bd::test {

// The free-driving scene's drift manager with its panel, meter and gauge, and no car: the
// tests play the wheels' part, writing what a wheel writes before each frame.
class DriftFixture : public SceneFixture {
  public:
    DriftManager& m;

    explicit DriftFixture(DriftMode mode = DriftMode::Normal, int storedTotal = -1)
        : m(Build(mode, storedTotal)) {}

    // Frames in which the last wheel to report slid (in its previous frame, as wheels report).
    void Slide(int frames, float speed = 100.f) { Report(frames, true, speed); }
    // Frames in which every wheel grips.
    void Grip(int frames, float speed = 100.f) { Report(frames, false, speed); }
    bool PanelShown() const {
        return Require(m.driftScoreMenu, "the drift manager has no score panel").activeSelf();
    }

  private:
    void Report(int frames, bool sliding, float speed) {
        for (int i = 0; i < frames; ++i) {
            m.isDriftingTemp = sliding;
            m.speed = speed;
            if (sliding)
                m.StartDrfit();
            else
                m.StopDrift();
            Frames(1);
        }
    }
    DriftManager& Build(DriftMode mode, int storedTotal) {
        if (storedTotal >= 0) engine.store.WriteInt("TotalScores", storedTotal);
        Scene& s = Load([mode](Scene& s) {
            AddFreeDriveDrift(s);
            if (auto* m = s.FindObjectOfType<DriftManager>(true)) m->driftMode = mode;
        });
        return Require(s.FindObjectOfType<DriftManager>(), "the drift site has no DriftManager");
    }
};

}  // namespace bd::test
