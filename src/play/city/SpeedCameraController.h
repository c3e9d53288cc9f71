#pragma once

#include <array>

#include "platform/Component.h"
#include "play/city/SpeedCameraPoint.h"

namespace bd {

// Shows at each of the four speed-camera points the camera of its stored stage: the 80 camera
// until it is passed, then the 120, 190 and 250 cameras, none once the 250 camera is passed.
// A point whose stage reads 0 (or anything unknown) keeps the visibility the scene gave it;
// point 1's 80 camera is shown when the scene starts.
class SpeedCameraController : public Component {
    BD_COMPONENT(SpeedCameraController)
  public:
    // Point1S80, Point1S120, Point1S190, Point1S250, Point2S80 ... Point4S250.
    std::array<GameObject*, kSpeedCameraFamily.size()> cameras{};

    GameObject*& Camera(int point, int stepIndex) {
        return cameras[SpeedCameraIndex(point, stepIndex)];
    }

    void Start() override;
    void Update() override;
    void Describe(Describer& d) override;

  private:
    void ShowStages();
};

}  // namespace bd
