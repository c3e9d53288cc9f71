/*
 * Finds a car's rear end from its solid boxes and hangs a small trigger box behind it as a child
 * object.
 */
#include "play/city/TowConnector.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"

namespace bd {
namespace {

constexpr float kBehindBumper = 0.3f;  // m from the rear bumper to the ball
constexpr float kBallHeight = 0.5f;
constexpr float kSize = 0.4f;

}  // namespace

void AddTowConnector(Scene& scene, GameObject& car, int /*number*/) {
    float rear = 0.f;
    // Trigger boxes are not bodywork and are skipped. A box centred at z -0.2 and 4.4 long gives
    // -2.4, putting the ball at -2.7.
    for (const auto& c : car.components())
        if (auto* box = dynamic_cast<BoxCollider*>(c.get()); box && !box->isTrigger)
            rear = std::min(rear, box->center.z - box->size.z * 0.5f);
    GameObject* ball = scene.CreateObject("Connect_Trigger", &car);
    ball->transform.position = {0.f, kBallHeight, rear - kBehindBumper};
    auto* trigger = ball->AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = glm::vec3(kSize);
}

}  // namespace bd
