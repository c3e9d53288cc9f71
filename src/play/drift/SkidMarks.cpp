/*
 * Each frame, one wheel's ground contact is reduced to a single sliding flag, which then drives
 * the trail, the smoke, the engine pitch and, on the player's car, the drift manager. The car's
 * parts are looked up once in Awake, on this object or its parents, and Update copes with any of
 * them missing.
 */
#include "play/drift/SkidMarks.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/carkit/EngineSound.h"
#include "platform/carkit/SimpleVehicleController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/TrailRenderer.h"
#include "platform/vehicle/VehicleController.h"
#include "play/drift/DriftManager.h"

namespace bd {
namespace {

// The wheel's ray looks past cars (its own body first of all) at the ground.
constexpr std::uint32_t kGroundLayers = ~(1u << kVehicleLayer);

template <typename T>
T* OnObjectOrAbove(const GameObject& o) {
    // The search starts at the object itself and climbs, so the nearest component wins.
    for (const GameObject* up = &o; up; up = up->parent())
        if (auto* c = up->GetComponent<T>()) return c;
    return nullptr;
}

const GameObject& Root(const GameObject& o) {
    const GameObject* r = &o;
    while (r->parent()) r = r->parent();
    return *r;
}

}  // namespace

bool SkidMarks::Slides(float sidewaysSlip) { return std::fabs(sidewaysSlip) > kSlideThreshold; }

void SkidMarks::Awake() {
    controller_ = OnObjectOrAbove<SimpleVehicleController>(gameObject());
    engineSound_ = OnObjectOrAbove<EngineSound>(gameObject());
    body_ = OnObjectOrAbove<Rigidbody>(gameObject());
    manager = scene().FindObjectOfType<DriftManager>(true);
}

// A car made before its scene's manager finds it when it starts.
void SkidMarks::Start() {
    if (!manager) manager = scene().FindObjectOfType<DriftManager>(true);
}

// Only the topmost object's tag counts, and it is read every frame, so a car retagged while
// driving starts or stops reporting at once.
bool SkidMarks::OnPlayerCar() const { return Root(gameObject()).tag == "Player"; }

void SkidMarks::Update() {
    if (!CorrespondingCollider) return;
    const bool reports = manager && OnPlayerCar();
    if (reports) {
        // This is still the previous frame's result, because Slide sets isDrifting at the end of
        // this Update.
        manager->isDriftingTemp = isDrifting;
        manager->speed = controller_ ? controller_->CurrentSpeed() : 0.f;
    }
    Ground();
    WheelHit contact;
    // A wheel in the air counts as zero slip, so it grips: the trail breaks and the smoke stops.
    const float slip = CorrespondingCollider->GetGroundHit(contact) ? contact.sidewaysSlip : 0.f;
    const bool sliding = Slides(slip);
    if (sliding && skidTrail) skidTrail->strip.AddPoint(contact.point, contact.normal);
    Slide(sliding, reports);
}

// Puts this object at the wheel centre over the ground the wheel's ray finds, or where the
// wheel hangs at full reach in the air.
void SkidMarks::Ground() {
    const WheelCollider& w = *CorrespondingCollider;
    const glm::vec3 origin = w.WorldCenter();
    const glm::vec3 up = w.up();
    auto ground =
        Physics::Raycast(scene(), origin, -up, w.suspensionDistance + w.radius, kGroundLayers);
    // Both cases meet at the end of the ray. With radius 0.35 and suspension 0.2 the ray is 0.55
    // long: ground 0.45 below the origin puts this object 0.10 below it, while a miss puts it the
    // full 0.20 below.
    gameObject().SetWorldPosition(ground ? ground->point + up * w.radius
                                         : origin - up * w.suspensionDistance);
}

void SkidMarks::Slide(bool sliding, bool reports) {
    isDrifting = sliding;
    if (!sliding && skidTrail) skidTrail->strip.Break();
    if (smoke) {
        smoke->particles.emitting = sliding;
        // Puffs leave the tyre with some of the car's speed.
        if (body_) smoke->particles.velocity = body_->velocity();
    }
    if (reports) {
        if (sliding)
            manager->StartDrfit();
        else
            manager->StopDrift();
    }
    if (!engineSound_) return;
    const float target = sliding ? kSlidePitch : 1.f;
    // The cap makes a long frame land on the target instead of overshooting it. A 0.02 s frame
    // covers 0.2 of the gap, so a pitch of 1.0 climbs to 1.08, then 1.144.
    const float t = std::min(kPitchRate * static_cast<float>(time().deltaTime), 1.f);
    float& pitch = engineSound_->pitchMultiplier;
    pitch = std::isfinite(pitch) ? pitch + (target - pitch) * t : target;
}

void SkidMarks::Describe(Describer& d) {
    d.Field("CorrespondingCollider", CorrespondingCollider);
    d.Field("skidTrail", skidTrail);
    d.Field("smoke", smoke);
    d.Field("manager", manager);
    d.Field("isDrifting", isDrifting);
}

}  // namespace bd
