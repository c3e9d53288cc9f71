/*
 * Turns each point's stored stage into camera visibility. The stage is polled every frame, so a
 * newly stored pass takes effect without any call from the camera that stored it.
 */
#include "play/city/SpeedCameraController.h"

#include <string_view>

#include "platform/GameObject.h"
#include "platform/store/ProgressStore.h"
#include "progress/StoreKeys.h"

namespace bd {

void SpeedCameraController::Start() {
    if (GameObject* first = Camera(1, 0)) first->SetActive(true);
    ShowStages();
}

void SpeedCameraController::Update() { ShowStages(); }

void SpeedCameraController::ShowStages() {
    for (int point = 1; point <= 4; ++point) {
        const int stage = store().ReadInt(keys::SpeedCameraPoint(point));
        // Skipping leaves the point's cameras untouched. Stage 1 goes on and shows step 1, the 120
        // camera; stage 4 hides all of them.
        if (stage < 1 || stage > kSpeedCameraSteps) continue;
        // Stage k shows the camera of step k (0-based); stage 4 matches none.
        for (int step = 0; step < kSpeedCameraSteps; ++step)
            if (GameObject* camera = Camera(point, step)) camera->SetActive(step == stage);
    }
}

void SpeedCameraController::Describe(Describer& d) {
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        // "SpeedCameraPoint1S80" names the field "Point1S80".
        std::string_view name = kSpeedCameraFamily[i].name;
        name.remove_prefix(std::string_view("SpeedCamera").size());
        d.Field(std::string(name), cameras[i]);
    }
}

}  // namespace bd
