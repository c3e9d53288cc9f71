/*
 * Connects a wheel component on a GameObject to one wheel of a simulated Vehicle. DescIn turns the
 * component's settings into a WheelDesc, and Bind then stores which vehicle and wheel index the
 * component speaks for. From there the getters read that wheel's state, the setters pass torques
 * and angles on as direct wheel control, and LateUpdate moves the visible model to the wheel's
 * pose. While no vehicle can be found, setters do nothing and getters return zero, false or a pose
 * built from the GameObject.
 */
#include "platform/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ScenePhysics.h"

namespace bd {
namespace {

constexpr float kDegToRad = 3.14159265f / 180.f;
constexpr float kRadToRpm = 60.f / 6.2831853f;
// Share of the suspension distance that is the spring's rest length; the rest is travel.
constexpr float kRestShare = 0.7f;

}  // namespace

// Looks the handle up again on each call instead of keeping a pointer, so callers must test for
// null. The index check protects the unchecked wheel accessors of Vehicle.
Vehicle* WheelCollider::vehicle() const {
    if (!physics_ || !vehicle_.Valid() || !physics_->HasWorld()) return nullptr;
    Vehicle* v = physics_->world().GetVehicle(vehicle_);
    return (v && index_ < v->WheelCount()) ? v : nullptr;
}

void WheelCollider::Bind(ScenePhysics& physics, VehicleHandle vehicle, std::size_t index) {
    physics_ = &physics;
    vehicle_ = vehicle;
    index_ = index;
}

glm::vec3 WheelCollider::WorldCenter() const {
    return glm::vec3(gameObject().WorldMatrix() * glm::vec4(center, 1.f));
}

// Without a vehicle, the topmost parent stands in for the chassis, so a steered or tilted wheel
// object does not bend the suspension axis.
glm::vec3 WheelCollider::up() const {
    if (Vehicle* v = vehicle()) return v->Rotation() * glm::vec3(0, 1, 0);
    const GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    return root->WorldRotation() * glm::vec3(0, 1, 0);
}

void WheelCollider::GetWorldPose(glm::vec3& position, glm::quat& rotation) const {
    if (Vehicle* v = vehicle()) {
        position = v->WheelPosition(index_);
        rotation = v->WheelRotation(index_);
        return;
    }
    // With no simulated wheel, the suspension is drawn fully extended along the car's down
    // direction.
    position = WorldCenter() - up() * suspensionDistance;
    rotation = gameObject().WorldRotation();
}

// On false, `hit` is left untouched, so callers must not read it then.
bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    Vehicle* v = vehicle();
    if (!v) return false;
    const WheelState& s = v->Wheel(index_);
    if (!s.grounded) return false;
    hit.point = s.contactPoint;
    hit.normal = s.contactNormal;
    hit.collider = static_cast<GameObject*>(s.groundUser);
    hit.force = s.load;
    hit.sidewaysSlip = s.sidewaysSlip;
    hit.forwardSlip = s.forwardSlip;
    return true;
}

bool WheelCollider::isGrounded() const {
    Vehicle* v = vehicle();
    return v && v->Wheel(index_).grounded;
}

float WheelCollider::motorTorque() const {
    Vehicle* v = vehicle();
    return v ? v->Wheel(index_).driveForce * radius : 0.f;
}

// Switches the whole vehicle to direct control, so its throttle, steering and hand brake inputs
// stop counting for the other wheels too. Torque becomes force at the tyre by dividing by the
// radius: 330 N m on a 0.33 m wheel gives 1000 N. A NaN or infinite torque is sent as 0, and the
// radius floor prevents division by zero.
void WheelCollider::SetMotorTorque(float torque) {
    if (Vehicle* v = vehicle()) {
        v->SetDirectWheelControl(true);
        v->SetWheelDrive(index_, std::isfinite(torque) ? torque / std::max(0.05f, radius) : 0.f);
    }
}

float WheelCollider::brakeTorque() const {
    Vehicle* v = vehicle();
    return v ? v->Wheel(index_).brakeForce * radius : 0.f;
}

void WheelCollider::SetBrakeTorque(float torque) {
    if (Vehicle* v = vehicle()) {
        v->SetDirectWheelControl(true);
        v->SetWheelBrake(index_, std::isfinite(torque) ? torque / std::max(0.05f, radius) : 0.f);
    }
}

float WheelCollider::steerAngle() const {
    Vehicle* v = vehicle();
    return v ? v->Wheel(index_).steerAngle / kDegToRad : 0.f;
}

void WheelCollider::SetSteerAngle(float degrees) {
    if (Vehicle* v = vehicle()) {
        v->SetDirectWheelControl(true);
        v->SetWheelSteer(index_, std::isfinite(degrees) ? degrees * kDegToRad : 0.f);
    }
}

float WheelCollider::rpm() const {
    Vehicle* v = vehicle();
    return v ? v->Wheel(index_).angularVelocity * kRadToRpm : 0.f;
}

WheelDesc WheelCollider::DescIn(const GameObject& car) const {
    WheelDesc d;
    // Goes through world space, so the wheel object may sit at any depth below the car.
    glm::mat4 toCar = glm::inverse(car.WorldMatrix()) * gameObject().WorldMatrix();
    d.connectionPoint = glm::vec3(toCar * glm::vec4(center, 1.f));
    d.radius = std::max(0.05f, radius);
    const float reach = std::max(0.05f, suspensionDistance);
    d.suspensionRestLength = reach * kRestShare;
    // Rest length plus travel equals the full distance: 0.3 m splits into 0.21 m rest and 0.09 m
    // travel.
    d.suspensionTravel = reach - d.suspensionRestLength;
    // Zero or negative spring and damper values keep the WheelDesc defaults.
    if (suspensionSpring > 0.f) d.stiffness = suspensionSpring;
    if (suspensionDamper > 0.f) d.damping = suspensionDamper;
    d.steered = steered;
    d.driven = driven;
    d.handBrake = handBrake;
    d.frictionSlip = std::max(0.f, grip);
    return d;
}

void WheelCollider::LateUpdate() {
    // The pointer can be set while its object is already destroyed, so both are tested.
    if (!wheelModel || wheelModel->destroyed()) return;
    glm::vec3 p;
    glm::quat q;
    GetWorldPose(p, q);
    wheelModel->SetWorldPosition(p);
    wheelModel->SetWorldRotation(q);
}

void WheelCollider::Describe(Describer& d) {
    d.Field("radius", radius);
    d.Field("suspensionDistance", suspensionDistance);
    d.Field("suspensionSpring", suspensionSpring);
    d.Field("suspensionDamper", suspensionDamper);
    d.Field("steered", steered);
    d.Field("driven", driven);
    d.Field("handBrake", handBrake);
    d.Field("grip", grip);
    d.Field("wheelModel", wheelModel);
    d.Property("isGrounded", [this] { return Value(isGrounded()); });
    d.Property("motorTorque", [this] { return Value(static_cast<double>(motorTorque())); });
    d.Property("brakeTorque", [this] { return Value(static_cast<double>(brakeTorque())); });
    d.Property("steerAngle", [this] { return Value(static_cast<double>(steerAngle())); });
    d.Property("rpm", [this] { return Value(static_cast<double>(rpm())); });
    d.Property("sidewaysSlip", [this] {
        WheelHit h;
        // Reads 0 in the air or without a vehicle, as `h` is used only after a successful hit.
        return Value(static_cast<double>(GetGroundHit(h) ? h.sidewaysSlip : 0.f));
    });
    d.Op("SetMotorTorque", [this](float t) { SetMotorTorque(t); });
    d.Op("SetBrakeTorque", [this](float t) { SetBrakeTorque(t); });
    d.Op("SetSteerAngle", [this](float a) { SetSteerAngle(a); });
}

}  // namespace bd
