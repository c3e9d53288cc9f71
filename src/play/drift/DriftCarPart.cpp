#include "play/drift/DriftCarPart.h"

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/TrailRenderer.h"
#include "play/drift/DriftCollision.h"
#include "play/drift/SkidMarks.h"

namespace bd {
namespace {

// Marks stay on the road for a good while; a wheel keeps at most a minute of sliding (a point
// every frame at drifting speeds), so the trails stay bounded however long a session runs.
constexpr float kMarkLifetime = 20.f;
constexpr std::size_t kMarkPoints = 1500;
constexpr float kMarkWidth = 0.24f;

// "WheelCollider_RL" gives "SkidMarks_RL" and "TyreSmoke_RL".
void AddSkidMarks(Scene& scene, GameObject& car, WheelCollider& wheel) {
    const std::string& name = wheel.gameObject().name;
    const std::string corner = name.substr(name.find_last_of('_') + 1);
    GameObject* o = scene.CreateObject("SkidMarks_" + corner, &car);
    auto* marks = o->AddComponent<SkidMarks>();
    marks->CorrespondingCollider = &wheel;

    auto* trail = o->AddComponent<TrailRenderer>();
    trail->strip.lifetime = kMarkLifetime;
    trail->strip.maxPoints = kMarkPoints;
    trail->strip.width = kMarkWidth;
    marks->skidTrail = trail;

    // The smoke rises where the tyre meets the ground.
    GameObject* puff = scene.CreateObject("TyreSmoke_" + corner, o);
    puff->transform.position = {0.f, -wheel.radius, 0.f};
    marks->smoke = puff->AddComponent<ParticleEmitter>();
}

}  // namespace

void AddDriftParts(Scene& scene, GameObject& car, int /*number*/) {
    std::vector<WheelCollider*> wheels;
    car.GetComponentsInChildren(wheels, true);
    for (WheelCollider* w : wheels) AddSkidMarks(scene, car, *w);
    car.AddComponent<DriftCollision>();
}

}  // namespace bd
