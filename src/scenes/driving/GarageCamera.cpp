#include "scenes/driving/GarageCamera.h"

#include "platform/ui/PointerArea.h"
#include "platform/ui/UiBuild.h"
#include "play/cameras/CameraMove.h"
#include "play/cameras/CameraRotate.h"
#include "scenes/driving/DragPad.h"

namespace bd {
namespace {

// The point the camera circles: just above the stand, where the built camera looks.
constexpr glm::vec3 kCarCentre{0.f, 0.6f, 0.f};
// Inside the room (its walls 7 m from the stand), and looking down enough that the view
// stays under the walls' tops.
constexpr float kNearest = 4.f, kFarthest = 6.5f;
constexpr int kLowest = 8, kHighest = 40;

// Both orbit cameras keep to the room the same way.
template <typename Orbit>
void KeepInRoom(Orbit& camera) {
    camera.minDistance = kNearest;
    camera.maxDistance = kFarthest;
    camera.yMinLimit = kLowest;
    camera.yMaxLimit = kHighest;
}

}  // namespace

void AddGarageCamera(Scene& s, GameObject& camera) {
    GameObject* target = s.CreateObject("GarageCameraTarget");
    target->transform.position = kCarCentre;
    const float distance = glm::distance(camera.transform.position, kCarCentre);

    auto* rotate = camera.AddComponent<CameraRotate>();
    rotate->targetObject = target;
    rotate->averageDistance = distance;
    KeepInRoom(*rotate);

    auto* turntable = camera.AddComponent<CameraMove>();
    turntable->isGarage = true;
    turntable->SetTarget(target);
    turntable->distance = distance;
    KeepInRoom(*turntable);
    turntable->xSpeed = 25.f;
    turntable->ySpeed = 12.f;

    // The free space round the car, between the top bar, the rating panel, the arrows and the
    // bottom row of buttons.
    PointerArea* pad = AddDragPad(s, "GarageTurnPad", ui::At(Anchor::TopLeft, 785, 355, 710, 510),
                                  nullptr, turntable);
    // While the turntable drag lasts the free orbit stands aside; shown again, it takes the
    // view where the drag left it.
    pad->onPress.AddListener([rotate](glm::vec2) { rotate->SetEnabled(false); });
    pad->onRelease.AddListener([rotate](glm::vec2) { rotate->SetEnabled(true); });
}

}  // namespace bd
