/*
 * Simulates a car as one rigid chassis on ray-cast wheels, with suspension and tyre forces applied
 * as impulses. Step moves the steering, turns the inputs into drive and brake demands, shares them
 * among the wheels, casts a ray per wheel for its load, and works out tyre impulses before
 * applying any. The wheel, state, work and direct-control arrays share one index per wheel and
 * must stay the same length. Parameters, preset and surface grip are combined in ApplyPreset,
 * which has to run after any of them changes. In direct mode the per-wheel values replace the
 * shared demand.
 */
#include "platform/physics/Vehicle.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace bd {

namespace {

constexpr float kSlipMinSpeed = 2.5f;  // m/s: below it slip is measured against this speed
constexpr float kDegToRad = 3.14159265f / 180.f;

float Sign(float x) { return x < 0.f ? -1.f : 1.f; }

// Lateral force of a tyre as a fraction of its peak, from the slip angle over the peak angle:
// rises to 1 at the peak, then falls to `slide` by three times the peak angle.
float LateralCurve(float x, float slide) {
    // The first part has zero slope at the peak, so the two parts meet without a jump: 0.5 gives
    // 0.75 and 1 gives 1. Beyond it, with `slide` at 0.8, 2 gives 0.9 and 3 or more gives 0.8.
    if (x <= 1.f) return x * (2.f - x);
    return 1.f - (1.f - slide) * std::min((x - 1.f) * 0.5f, 1.f);
}

// Drive force left at a fraction of the top speed.
float PowerCurve(float x) {
    // Moving against the drive direction gives a negative fraction and full force. The force fades
    // late: half the top speed leaves about 0.94 of it, nine tenths about 0.34.
    if (x <= 0.f) return 1.f;
    if (x >= 1.f) return 0.f;
    float x2 = x * x;
    return 1.f - x2 * x2;
}

}  // namespace

// Per-wheel work of one step, computed for all wheels before any impulse is applied.
struct Vehicle::WheelWork {
    // The two arms run from the chassis centre of mass: relContact to the real contact, relLateral
    // to the adjusted point where the side impulse acts. jx and jy are impulses along fwd and
    // side.
    btVector3 point, normal, fwd, side, relContact, relLateral;
    btRigidBody* ground = nullptr;
    float load = 0.f;
    float jx = 0.f, jy = 0.f;
};

Vehicle::Vehicle(PhysicsWorld& world, VehicleHandle handle, const VehicleParams& params,
                 const glm::vec3& position, const glm::quat& rotation, void* user, int layer)
    : world_(world), handle_(handle), params_(params), preset_(&GetBehaviourPreset(0)) {
    wheels_ = params_.wheels.empty() ? BuildFourWheels(params_) : params_.wheels;
    state_.resize(wheels_.size());
    directDrive_.assign(wheels_.size(), 0.f);
    directBrake_.assign(wheels_.size(), 0.f);
    directSteer_.assign(wheels_.size(), 0.f);
    float fixedZ = 0.f;
    int fixedCount = 0;
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        state_[i].suspensionLength = wheels_[i].suspensionRestLength;
        if (!wheels_[i].steered) {
            fixedZ += wheels_[i].connectionPoint.z;
            ++fixedCount;
        }
    }
    hasFixedAxle_ = fixedCount > 0;
    // The mean Z of the unsteered wheels stands for the fixed axle, about which SteerAngleOf
    // builds its turn.
    fixedAxleZ_ = hasFixedAxle_ ? fixedZ / fixedCount : 0.f;
    float steeredZ = 0.f;
    int steeredCount = 0;
    for (const auto& w : wheels_) {
        if (w.steered) {
            steeredZ += w.connectionPoint.z;
            ++steeredCount;
        }
    }
    // With fixed wheels at Z -1.3 and steered ones at 1.3 this is 2.6. Zero means that one of the
    // groups is absent, and MaxSteerAt then leaves out its grip limit.
    wheelbase_ =
        (hasFixedAxle_ && steeredCount) ? std::fabs(steeredZ / steeredCount - fixedAxleZ_) : 0.f;

    RigidBodyDesc d;
    d.mass = params_.mass;
    std::vector<BoxPart> boxes = params_.bodyBoxes;
    if (boxes.empty()) {
        // The default box fills the space from the ground clearance to the full height: height 1.4
        // and clearance 0.2 give a box 1.2 high centred at 0.8. The minimum of 0.1 keeps it from
        // becoming flat or inverted.
        float bodyHeight = std::max(0.1f, params_.height - params_.groundClearance);
        BoxPart box;
        box.centre = {0.f, params_.groundClearance + bodyHeight * 0.5f, 0.f};
        box.halfExtents = {params_.width * 0.5f, bodyHeight * 0.5f, params_.length * 0.5f};
        boxes.push_back(box);
    }
    d.collider = ColliderDesc::Compound(std::move(boxes));
    d.centreOfMass = {0.f, params_.centreOfMassHeight, params_.centreOfMassForward};
    d.position = position;
    d.rotation = rotation;
    d.friction = 0.4f;
    d.restitution = 0.1f;
    d.angularDamping = params_.angularDamping;
    d.continuousCollision = true;
    d.layer = layer;
    d.user = user;
    chassis_ = world_.CreateBody(d);
    if (PhysicsBody* b = ChassisBody()) b->Native()->setSleepingThresholds(0.05f, 0.05f);
    // The effective forces and grips are sized by the wheel list, so this has to come after the
    // wheels are set.
    ApplyPreset();
}

Vehicle::~Vehicle() = default;

PhysicsBody* Vehicle::ChassisBody() const { return world_.Body(chassis_); }

void Vehicle::SetInputs(float throttle, float steer, bool handBrake) {
    SetThrottle(throttle);
    SetSteer(steer);
    SetHandBrake(handBrake);
}

void Vehicle::SetThrottle(float t) {
    // A value that is not finite counts as no throttle; clamp alone would let NaN through into the
    // forces.
    throttle_ = std::clamp(std::isfinite(t) ? t : 0.f, -1.f, 1.f);
}
void Vehicle::SetSteer(float s) { steer_ = std::clamp(std::isfinite(s) ? s : 0.f, -1.f, 1.f); }
void Vehicle::SetHandBrake(bool on) { handBrake_ = on; }

void Vehicle::SetBehaviourPreset(int index) {
    preset_ = &GetBehaviourPreset(index);
    ApplyPreset();
}

// Works from the untouched parameters each time, so repeated calls do not pile one scale on
// another.
void Vehicle::ApplyPreset() {
    const BehaviourPreset& p = *preset_;
    eff_.engineForce = params_.engineForce * p.engineScale;
    eff_.brakeForce = params_.brakeForce * p.brakeScale;
    eff_.handBrakeForce = params_.handBrakeForce;
    eff_.handBrakeGrip = params_.handBrakeGrip * p.handBrakeGripScale;
    eff_.maxSteer = params_.maxSteerAngleDeg * kDegToRad * p.steerScale;
    frontGrip_ = 0.f;
    int steered = 0;
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        if (wheels_[i].steered) {
            frontGrip_ += wheels_[i].frictionSlip * p.frontGripScale;
            ++steered;
        }
    }
    // The mean grip of the steered wheels feeds the steering limit in MaxSteerAt; with no steered
    // wheel, 1 stands in before the surface factor.
    frontGrip_ = (steered ? frontGrip_ / steered : 1.f) * surfaceGrip_;
    eff_.grip.resize(wheels_.size());
    eff_.slideGrip.resize(wheels_.size());
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        // Front and rear are told apart by the centre of mass, not by which wheels steer.
        bool front = wheels_[i].connectionPoint.z > params_.centreOfMassForward;
        eff_.grip[i] = wheels_[i].frictionSlip * (front ? p.frontGripScale : p.rearGripScale) *
                       surfaceGrip_;
        eff_.slideGrip[i] = std::clamp(
            front ? params_.frontSlideGrip : params_.rearSlideGrip * p.slideGripScale, 0.05f, 1.f);
    }
}

void Vehicle::SetSurfaceGrip(float factor) {
    // The factor is kept between 0.1 and 1.5, and a value that is not finite restores normal grip.
    surfaceGrip_ = std::isfinite(factor) ? std::clamp(factor, 0.1f, 1.5f) : 1.f;
    ApplyPreset();
}

// The per-wheel setters ignore an index past the last wheel, and their values reach the wheels
// when direct mode is on.
void Vehicle::SetWheelDrive(std::size_t i, float f) {
    if (i < wheels_.size()) directDrive_[i] = f;
}
void Vehicle::SetWheelBrake(std::size_t i, float f) {
    if (i < wheels_.size()) directBrake_[i] = std::max(0.f, f);
}
void Vehicle::SetWheelSteer(std::size_t i, float a) {
    if (i < wheels_.size()) directSteer_[i] = a;
}

float Vehicle::ForwardSpeed() const {
    PhysicsBody* b = ChassisBody();
    if (!b) return 0.f;
    // The sign is kept: rolling backwards gives a negative speed, which DemandOf relies on to
    // choose between braking and driving.
    return glm::dot(b->Velocity(), b->Rotation() * glm::vec3(0, 0, 1));
}

float Vehicle::SpeedKmh() const { return std::fabs(ForwardSpeed()) * 3.6f; }

void Vehicle::SetSpeedAlongHeading(float kmh) {
    PhysicsBody* b = ChassisBody();
    if (!b) return;
    float v = kmh / 3.6f;
    // This replaces the whole linear velocity, including any sideways or vertical part, and the
    // body is then woken so that the change takes effect.
    b->Native()->setLinearVelocity(ToBt(Forward() * v));
    b->Native()->activate(true);
    // The wheels are set rolling without slip: 36 km/h is 10 m/s, which on a 0.3 m wheel is about
    // 33 rad/s.
    for (std::size_t i = 0; i < wheels_.size(); ++i)
        state_[i].angularVelocity = v / std::max(0.05f, wheels_[i].radius);
}

glm::vec3 Vehicle::Position() const {
    PhysicsBody* b = ChassisBody();
    return b ? b->Position() : glm::vec3(0.f);
}

glm::quat Vehicle::Rotation() const {
    PhysicsBody* b = ChassisBody();
    return b ? b->Rotation() : glm::quat(1.f, 0.f, 0.f, 0.f);
}

glm::vec3 Vehicle::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }

void Vehicle::Teleport(const glm::vec3& position, const glm::quat& rotation) {
    PhysicsBody* b = ChassisBody();
    if (!b) return;
    b->SetPose(position, rotation);
    b->Native()->setLinearVelocity(btVector3(0, 0, 0));
    b->Native()->setAngularVelocity(btVector3(0, 0, 0));
    // The wheels' spin is stopped along with the chassis.
    for (auto& s : state_) s.angularVelocity = 0.f;
}

bool Vehicle::AnyWheelGrounded() const {
    return std::any_of(state_.begin(), state_.end(),
                       [](const WheelState& s) { return s.grounded; });
}

glm::vec3 Vehicle::WheelPosition(std::size_t i, bool interpolated) const {
    PhysicsBody* b = ChassisBody();
    if (!b || i >= wheels_.size()) return glm::vec3(0.f);
    glm::vec3 p = interpolated ? b->InterpolatedPosition() : b->Position();
    glm::quat q = interpolated ? b->InterpolatedRotation() : b->Rotation();
    // The wheel centre hangs below its connection point by the suspension length of the last step;
    // interpolation affects the chassis pose, not this length.
    glm::vec3 local = wheels_[i].connectionPoint - glm::vec3(0.f, state_[i].suspensionLength, 0.f);
    return p + q * local;
}

glm::quat Vehicle::WheelRotation(std::size_t i, bool interpolated) const {
    PhysicsBody* b = ChassisBody();
    if (!b || i >= wheels_.size()) return glm::quat(1.f, 0.f, 0.f, 0.f);
    glm::quat q = interpolated ? b->InterpolatedRotation() : b->Rotation();
    // Read from right to left: the wheel spins about its axle, is steered about the chassis Y
    // axis, then follows the chassis. Steering first would leave the spin axis unturned.
    return q * glm::angleAxis(state_[i].steerAngle, glm::vec3(0, 1, 0)) *
           glm::angleAxis(state_[i].spinAngle, glm::vec3(1, 0, 0));
}

float Vehicle::SteerAngleOf(std::size_t i, float angle) const {
    // Ackermann: each steered wheel points at the centre of the turn that the base angle
    // (a single wheel on the car's centre line) gives about the middle of the fixed axle.
    const glm::vec3& p = wheels_[i].connectionPoint;
    const float l = p.z - fixedAxleZ_;
    // Without a fixed axle, or with the wheel almost level with it, there is no usable turn centre
    // and the base angle is used as it is.
    if (!hasFixedAxle_ || std::fabs(l) < 0.1f || angle == 0.f) return angle;
    // For a wheel 2.6 ahead of the axle and a tangent of 0.25 (about 14.0 degrees), the wheel at X
    // 0.75 gets about 15.1 degrees and the one at X -0.75 about 13.1: the inner wheel turns more.
    const float t = std::tan(angle);
    return std::atan2(l * t, l - p.x * t) * (l > 0.f ? 1.f : -1.f);
}

float Vehicle::MaxSteerAt(float speed) const {
    // The floor of 1 m/s keeps the division below from failing when the top speed is zero.
    float vmax = std::max(1.f, params_.maxSpeedKmh / 3.6f);
    const float v = std::fabs(speed);
    const float t = std::clamp(v / vmax, 0.f, 1.f);
    // The lock changes linearly from full at rest to the factor's share at top speed: a factor of
    // 0.4 gives 0.7 of full lock at half the top speed.
    float angle = eff_.maxSteer * (1.f + (params_.highSpeedSteerFactor - 1.f) * t);
    // At speed, no more lock than the front tyres can use: the angle of the tightest turn
    // their grip holds plus one and a half times their peak slip angle. Reversing, a turn
    // well inside their grip, with no slip to spare.
    if (v > 1.f && wheelbase_ > 0.1f) {
        const float grip = frontGrip_ * 9.81f;
        // Grip g holds a turn of curvature g / v², and the steering angle for it is atan(wheelbase
        // * g / v²). With a wheelbase of 2.6, g of 9.81 and 20 m/s, that is about 0.064 rad before
        // the slip allowance. Testing for v above 1 keeps the divisor away from zero.
        const float limit =
            speed < 0.f
                ? std::atan(wheelbase_ * grip * std::max(0.05f, params_.reverseSteerGrip) / (v * v))
                : std::atan(wheelbase_ * grip / (v * v)) + 1.5f * params_.tyrePeakSlip;
        angle = std::min(angle, limit * preset_->steerScale);
    }
    return angle;
}

// What every part of one step reads of the chassis.
struct Vehicle::StepFrame {
    // com is the origin of the Bullet body's transform, its centre of mass, while origin is the
    // car's own origin, from which the connection points are measured.
    btRigidBody* body;
    const PhysicsBody* chassis;
    btTransform xf;
    btMatrix3x3 basis;
    btVector3 up, forward, com, origin;
    float speed;  // along the heading, m/s
    float dt;
};

// The engine and brake demand of the whole car in one step.
struct Vehicle::Demand {
    // drive is signed and negative in reverse; brake and coast are sizes that TyreForces turns
    // against the motion.
    float drive = 0.f, brake = 0.f, coast = 0.f;  // N
    int driven = 0, handBraked = 0;               // wheels that take drive / the hand brake
};

void Vehicle::Step(float dt) {
    PhysicsBody* rb = ChassisBody();
    if (!rb || !rb->Enabled() || dt <= 0.f) return;
    btRigidBody* body = rb->Native();

    // A car that may not drive is stepped with its controls released, so it still rolls and rests
    // on its suspension.
    const float throttle = canDrive_ ? throttle_ : 0.f;
    const float steer = canDrive_ ? steer_ : 0.f;
    const bool handBrake = canDrive_ && handBrake_;
    if (body->getActivationState() == ISLAND_SLEEPING) {
        // A parked car sleeps until something moves it or the driver does something.
        if (!WantsToMove(throttle, steer)) return;
        body->activate(true);
    }

    // The frame is filled once, before any impulse, so all wheels work from the same chassis pose
    // and heading speed.
    const btTransform& xf = body->getWorldTransform();
    const btMatrix3x3& basis = xf.getBasis();
    const btVector3 com = xf.getOrigin();
    const StepFrame frame{body,
                          rb,
                          xf,
                          basis,
                          basis.getColumn(1),
                          basis.getColumn(2),
                          com,
                          com - basis * ToBt(rb->CentreOfMassOffset()),
                          body->getLinearVelocity().dot(basis.getColumn(2)),
                          dt};

    // The order matters: SetWheelForces reads the steering angle moved here, and TyreForces needs
    // the loads and contacts found by CastWheels.
    SteerTowards(steer, frame.speed, dt);
    const Demand demand = DemandOf(throttle, frame.speed);
    SetWheelForces(demand, handBrake);
    const int grounded = CastWheels(frame);
    // Each wheel's impulse is limited so that all grounded wheels together do not overshoot
    // (never push a sliding contact beyond standstill).
    const float share = grounded > 0 ? 1.f / grounded : 1.f;
    for (std::size_t i = 0; i < wheels_.size(); ++i)
        if (state_[i].grounded) TyreForces(i, frame, demand, share);
    // Impulses wait until all wheels are done, because applying one would change the velocity the
    // next wheel measures.
    ApplyWheelImpulses(frame);
    ApplyDrag(*body, dt);
}

bool Vehicle::WantsToMove(float throttle, float steer) const {
    // Steering wakes the car while the wheels have not reached the angle asked for at standstill;
    // holding a lock already reached lets it sleep. The hand brake does not wake it.
    bool wake = throttle != 0.f || std::fabs(steer * MaxSteerAt(0.f) - steerAngle_) > 1e-4f;
    if (direct_) {
        for (std::size_t i = 0; i < wheels_.size(); ++i)
            wake = wake || directDrive_[i] != 0.f || directSteer_[i] != state_[i].steerAngle;
    }
    return wake;
}

void Vehicle::SteerTowards(float steer, float speed, float dt) {
    // Steering follows the input at a limited rate.
    const float target = steer * MaxSteerAt(speed);
    // At 60 degrees per second and a step of 1/60 s the angle moves at most one degree, and the
    // clamp makes it land on the target without passing it.
    const float maxDelta = params_.steerSpeedDeg * kDegToRad * dt;
    steerAngle_ += std::clamp(target - steerAngle_, -maxDelta, maxDelta);
}

Vehicle::Demand Vehicle::DemandOf(float throttle, float speed) const {
    Demand d;
    const float vmax = std::max(1.f, params_.maxSpeedKmh / 3.6f);
    const float vrev = std::max(1.f, params_.maxReverseKmh / 3.6f);
    // Throttle against a motion faster than 1 m/s brakes; otherwise it drives. Pressing forward at
    // -5 m/s therefore brakes until the car is slower than 1 m/s backwards, then the engine takes
    // over. Braking works with the engine off, driving does not.
    if (throttle > 0.f) {
        if (speed < -1.f)
            d.brake = throttle * eff_.brakeForce;
        else if (engineOn_)
            d.drive = throttle * eff_.engineForce * PowerCurve(speed / vmax);
    } else if (throttle < 0.f) {
        if (speed > 1.f)
            d.brake = -throttle * eff_.brakeForce;
        else if (engineOn_)
            d.drive = throttle * eff_.engineForce * params_.reverseForceFactor *
                      PowerCurve(-speed / vrev);
    } else if (engineOn_) {
        // Engine braking applies with the throttle at zero.
        d.coast = params_.engineBrakeForce;
    }
    // The counts let SetWheelForces and TyreForces divide the car's totals among the wheels
    // concerned.
    for (const auto& w : wheels_) {
        d.driven += w.driven ? 1 : 0;
        d.handBraked += w.handBrake ? 1 : 0;
    }
    return d;
}

void Vehicle::SetWheelForces(const Demand& d, bool handBrake) {
    const std::size_t n = wheels_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const WheelDesc& w = wheels_[i];
        WheelState& s = state_[i];
        if (direct_) {
            // In direct mode angles and forces are taken as given, with no steering geometry or
            // sharing. Being unable to drive, or a stopped engine, removes the drive but leaves
            // the brakes.
            s.steerAngle = directSteer_[i];
            s.driveForce = (canDrive_ && engineOn_) ? directDrive_[i] : 0.f;
            s.brakeForce = directBrake_[i];
            s.locked = false;
        } else {
            s.steerAngle = w.steered ? SteerAngleOf(i, steerAngle_) : 0.f;
            // Drive is split among driven wheels and the foot brake among all: 4000 N on two
            // driven wheels is 2000 N each, and 8000 N of braking on four wheels is also 2000 N
            // each.
            s.driveForce = (w.driven && d.driven) ? d.drive / d.driven : 0.f;
            s.brakeForce = d.brake / static_cast<float>(n);
            bool hb = handBrake && w.handBrake && d.handBraked;
            // The hand brake adds to the foot brake on its own wheels, and the locked flag later
            // lowers their side grip.
            if (hb) s.brakeForce += eff_.handBrakeForce / d.handBraked;
            s.locked = hb;
        }
    }
}

int Vehicle::CastWheels(const StepFrame& f) {
    std::vector<WheelWork>& work = work_;  // reused: no allocation per step
    // Clearing the entries matters as well as sizing them, since a ground pointer left from the
    // last step would otherwise be used again.
    work.assign(wheels_.size(), WheelWork{});
    int grounded = 0;
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        const WheelDesc& w = wheels_[i];
        WheelState& s = state_[i];
        // A rest length of 0.3 and travel of 0.2 allow lengths from 0.1 to 0.5; the lower end
        // cannot go below zero.
        const float minLen = std::max(0.f, w.suspensionRestLength - w.suspensionTravel);
        const float maxLen = w.suspensionRestLength + w.suspensionTravel;

        btVector3 hard = f.origin + f.basis * ToBt(w.connectionPoint);
        glm::vec3 from = ToGlm(hard);
        // The ray runs down the chassis axis to the bottom of the tyre at full extension, so the
        // hit distance less the radius is the suspension length.
        glm::vec3 to = ToGlm(hard - f.up * (maxLen + w.radius));
        RayHit hit;
        if (!world_.CastRay(from, to, groundMask_, false, f.chassis, hit)) {
            s.grounded = false;
            s.suspensionLength = maxLen;
            s.load = 0.f;
            s.sidewaysSlip = s.forwardSlip = 0.f;
            s.lateralSpeed = s.forwardSpeed = 0.f;
            s.groundUser = nullptr;
            s.groundBody = {};
            // A wheel in the air hangs at full extension and loses one hundredth of its spin per
            // step, or stops at once if locked.
            s.angularVelocity = s.locked ? 0.f : s.angularVelocity * 0.99f;
            s.spinAngle = std::fmod(s.spinAngle + s.angularVelocity * f.dt, 6.2831853f);
            continue;
        }
        WheelWork& ww = work[i];
        // The raw length may fall below the shortest allowed one; the clamped length feeds the
        // spring, and the difference feeds the bump stop.
        const float raw = hit.distance - w.radius;
        const float len = std::clamp(raw, minLen, maxLen);
        ww.point = ToBt(hit.point);
        ww.normal = ToBt(hit.normal);
        PhysicsBody* groundBody = world_.Body(hit.body);
        // A dynamic body underfoot is kept for two uses: its motion is taken off the contact
        // velocity, and it receives the opposite impulses. This must be set before ContactVelocity
        // is called.
        if (groundBody && groundBody->IsDynamic()) ww.ground = groundBody->Native();

        // Suspension: spring and damper along the ground's normal, with a bump stop.
        const float vn = ContactVelocity(f, ww, ww.point - f.com).dot(ww.normal);
        // vn is negative while the wheel is being compressed, so the damper then adds force.
        // Stiffness 40000 with 0.05 of compression gives 2000 N; damping 3000 at -0.2 m/s adds
        // 600.
        float force = w.stiffness * (w.suspensionRestLength - len) - w.damping * vn;
        // Past the shortest length the spring becomes much stiffer: with the same stiffness, 0.02
        // too far adds 3200 N.
        if (raw < minLen) force += 4.f * w.stiffness * (minLen - raw);
        // The load stops at zero because the ground can push the wheel but not pull it down.
        ww.load = std::max(0.f, force);

        s.grounded = true;
        s.contactPoint = hit.point;
        s.contactNormal = hit.normal;
        s.groundUser = hit.user;
        s.groundBody = hit.body;
        s.suspensionLength = len;
        s.load = ww.load;
        ++grounded;
    }
    return grounded;
}

// Gives the velocity of the chassis at `rel`, measured from its centre of mass, less that of a
// dynamic ground body at the contact point.
btVector3 Vehicle::ContactVelocity(const StepFrame& f, const WheelWork& ww, const btVector3& rel) {
    btVector3 v = f.body->getVelocityInLocalPoint(rel);
    if (ww.ground)
        v -= ww.ground->getVelocityInLocalPoint(ww.point - ww.ground->getCenterOfMassPosition());
    return v;
}

void Vehicle::TyreForces(std::size_t i, const StepFrame& f, const Demand& d, float share) {
    WheelState& s = state_[i];
    const WheelDesc& w = wheels_[i];
    WheelWork& ww = work_[i];
    btRigidBody* body = f.body;

    btVector3 heading =
        btMatrix3x3(f.xf.getRotation() * btQuaternion(btVector3(0, 1, 0), s.steerAngle))
            .getColumn(2);
    // The wheel's heading is laid flat on the ground by removing its part along the normal. If
    // almost nothing is left, the chassis heading is used, since a zero vector cannot be
    // normalized.
    btVector3 fwd = heading - ww.normal * heading.dot(ww.normal);
    if (fwd.length2() < 1e-8f) fwd = f.forward;
    fwd.normalize();
    btVector3 side = ww.normal.cross(fwd);
    ww.fwd = fwd;
    ww.side = side;
    ww.relContact = ww.point - f.com;
    // Side forces act closer to the centre of mass height to limit body roll.
    btVector3 local = ww.relContact * f.basis;  // into chassis axes
    // The arm's height is scaled: with 0 the side force acts level with the centre of mass, with 1
    // at the contact. A height of -0.5 and an influence of 0.2 give -0.1.
    local.setY(local.y() * params_.rollInfluence);
    ww.relLateral = f.basis * local;

    const btVector3 v = ContactVelocity(f, ww, ww.relContact);
    const float vf = v.dot(fwd);
    const float vs = v.dot(side);
    s.forwardSpeed = vf;
    s.lateralSpeed = vs;
    // The minimum speed keeps tiny sideways movements near standstill from reading as large slip
    // angles.
    s.sidewaysSlip = std::atan2(vs, std::max(std::fabs(vf), kSlipMinSpeed));

    const float mu = eff_.grip[i];
    const float fz = ww.load;
    // This is the friction limit as an impulse: grip 1 and a load of 3000 N over 1/60 s allow 50 N
    // s.
    const float maxX = mu * fz * f.dt;

    // Longitudinal: drive, then resistance that at most brings the contact to rest.
    const float mLong = 1.f / body->computeImpulseDenominator(ww.point, fwd);
    const float jDrive = s.driveForce * f.dt;
    float resist = s.brakeForce + params_.rollingResistance * fz;
    if (!direct_ && w.driven && d.driven) resist += d.coast / d.driven;
    // This is the wheel's share of the impulse that would bring the contact to rest along its
    // heading.
    const float jCancel = -vf * mLong * share;
    // Resistance also has to cancel what the drive adds, hence the subtraction. At rest with no
    // drive it is zero, so brakes do not push the car. At rest with a drive of 30 and a limit of
    // 10 it is -10, leaving 20.
    const float jResist = std::clamp(jCancel - jDrive, -resist * f.dt, resist * f.dt);
    const float demand = jDrive + jResist;
    float jx = std::clamp(demand, -maxX, maxX);
    // The used part of the friction limit runs from 0 to 1; a wheel without load counts as fully
    // used.
    const float usage = maxX > 0.f ? std::fabs(jx) / maxX : 1.f;
    const bool saturated = std::fabs(demand) > maxX && maxX > 0.f;

    // Lateral: slip-angle curve, loosened by the hand brake and by longitudinal use.
    const float alpha = std::atan2(std::fabs(vs), std::max(std::fabs(vf), 0.3f));
    float lateralGrip = mu * LateralCurve(alpha / params_.tyrePeakSlip, eff_.slideGrip[i]);
    // Without the hand brake, side grip shrinks as longitudinal grip is used: with a tyreCombined
    // of 1 and a usage of 0.8, sqrt(1 - 0.64) leaves 0.6 of it.
    if (s.locked && !direct_)
        lateralGrip *= eff_.handBrakeGrip;  // a hand-braked tyre slides, whatever it brakes
    else
        lateralGrip *= std::sqrt(std::max(0.f, 1.f - params_.tyreCombined * usage * usage));
    const float mLat = 1.f / body->computeImpulseDenominator(f.com + ww.relLateral, side);
    const float jyCurve = lateralGrip * fz * f.dt;
    const float jyCancel = std::fabs(vs) * mLat * share;
    // The smaller of the tyre's grip and the wheel's share of the stopping impulse is used,
    // against the slide, so side force slows a slide without being sized to reverse it.
    const float jy = -Sign(vs) * std::min(jyCurve, jyCancel);
    ww.jx = jx;
    ww.jy = jy;

    // Slip along the heading and the wheel's spin (for drawing).
    float kappa;
    const float vRef = std::max(std::fabs(vf), kSlipMinSpeed);
    const bool lockedNow = s.locked && saturated;
    if (lockedNow) {
        // A locked, skidding wheel shows full slip from 2.5 m/s upwards and less below that: 1 m/s
        // gives -0.4.
        kappa = -std::min(1.f, std::fabs(vf) / kSlipMinSpeed);
    } else {
        // Within the limit slip stays between 0 and 0.1: a usage of 0.6 gives 0.02. Past it, slip
        // climbs with the excess: a demand of 150 against a limit of 100 gives 0.55, and twice the
        // limit gives 1.
        float k = 0.1f * (1.f - std::sqrt(std::max(0.f, 1.f - std::min(usage, 1.f))));
        if (saturated) k = 0.1f + 0.9f * std::min(1.f, (std::fabs(demand) - maxX) / maxX);
        kappa = (jx * vf >= 0.f) ? k : -k;
    }
    s.forwardSlip = std::clamp(kappa, -1.f, 1.f);
    // Slip is added to the rolling speed in the direction of travel: 10 m/s with a slip of 0.02 on
    // a 0.3 m wheel gives 34 rad/s. The smallest radius of 0.05 guards the division.
    s.angularVelocity =
        lockedNow ? 0.f
                  : (vf + kappa * vRef * (vf >= 0.f ? 1.f : -1.f)) / std::max(0.05f, w.radius);
    s.spinAngle = std::fmod(s.spinAngle + s.angularVelocity * f.dt, 6.2831853f);
}

void Vehicle::ApplyWheelImpulses(const StepFrame& f) {
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        if (!state_[i].grounded) continue;
        const WheelWork& ww = work_[i];
        btVector3 jSusp = ww.normal * (ww.load * f.dt);
        btVector3 jLong = ww.fwd * ww.jx;
        btVector3 jLat = ww.side * ww.jy;
        // Suspension and longitudinal impulses act at the real contact, the side impulse at its
        // adjusted arm, so they are applied separately.
        f.body->applyImpulse(jSusp + jLong, ww.relContact);
        f.body->applyImpulse(jLat, ww.relLateral);
        if (ww.ground) {
            btVector3 r = ww.point - ww.ground->getCenterOfMassPosition();
            // A dynamic body underfoot gets the opposite of the whole impulse at the contact
            // point, and is woken so that it responds.
            ww.ground->applyImpulse(-(jSusp + jLong + jLat), r);
            ww.ground->activate(true);
        }
    }
}

void Vehicle::ApplyDrag(btRigidBody& body, float dt) const {
    // Air drag through the centre of mass.
    btVector3 vel = body.getLinearVelocity();
    float v2 = vel.length2();
    if (v2 > 1e-6f && params_.dragCoefficient > 0.f) {
        float v = std::sqrt(v2);
        // The loss grows with the square of speed and is capped at the speed itself, so drag
        // cannot reverse the motion. A coefficient of 0.4 at 30 m/s takes 0.005 m/s from a 1200 kg
        // car in 1/60 s.
        float dv = std::min(params_.dragCoefficient * v2 * dt * body.getInvMass(), v);
        body.setLinearVelocity(vel - vel * (dv / v));
    }
}

}  // namespace bd
