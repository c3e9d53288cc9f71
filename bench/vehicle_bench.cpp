// Wheel rays and vehicle physics in the real city ("Day_Car", its street grid of boxes): 21 cars
// of the car templates lap the four blocks of the grid, five or six to a block.
//
// BM_WheelRays: the four rays of every car's wheels, cast as the vehicle casts them, per car.
// Beside them, the rays Bullet's own raycast vehicle casts for the same wheels (its default
// closest-hit ray test, which is inexact on wide boxes).
// BM_OursVsBullet: the same 21 cars as our raycast vehicles and as Bullet's btRaycastVehicle
// (same chassis, wheels, springs and grip), each in its own copy of the same city, driven by
// the same driver and stepped alternately, one physics step of each per iteration.
// Goals: the wheel rays at most 5 us per car; ours costs at most as much as Bullet's.
//
// Instruction counts: valgrind --tool=callgrind --toggle-collect='*StepOurs*' (or
// '*StepBullet*', '*CastOurRays*', '*CastBulletRays*') build/bench/vehicle_bench.

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ScenePhysics.h"
#include "platform/physics/Vehicle.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleLayer.h"
#include "scenes/GameScenes.h"

namespace {

using namespace bd;
using Clock = std::chrono::steady_clock;

constexpr int kCars = 21;
constexpr float kStep = 1.f / 60.f;
constexpr float kGrid = 120.f;  // the grid's crossings stand at -120, 0 and 120 on x and z
constexpr float kLane = 3.f;

btVector3 Bt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
glm::vec3 Glm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// The corners of car k's lap: the lane just inside its block, driven clockwise seen from above
// (on the right of the road), and where on the lap it starts.
struct Lap {
    std::vector<glm::vec2> corners;
    std::size_t next = 1;
};

Lap LapOf(int k, glm::vec3& start, float& yawDeg) {
    const int block = k % 4;
    const float x0 = block % 2 ? 0.f : -kGrid, z0 = block / 2 ? 0.f : -kGrid;
    const float x1 = x0 + kGrid, z1 = z0 + kGrid;
    Lap lap;
    lap.corners = {{x0 + kLane, z0 + kLane},
                   {x0 + kLane, z1 - kLane},
                   {x1 - kLane, z1 - kLane},
                   {x1 - kLane, z0 + kLane}};
    // Spread along the lap's first two sides: the cars of a block keep their distance.
    const int onBlock = k / 4;
    const float along = 15.f + 38.f * static_cast<float>(onBlock);
    const float side = kGrid - 2.f * kLane;
    if (along < side) {
        start = {x0 + kLane, 0.f, z0 + kLane + along};
        yawDeg = 0.f;
        lap.next = 1;
    } else {
        start = {x0 + kLane + (along - side), 0.f, z1 - kLane};
        yawDeg = 90.f;
        lap.next = 2;
    }
    return lap;
}

// Heads for the next corner at 50 km/h, 30 near it: throttle and steer, -1..1.
void Drive(Lap& lap, const glm::vec3& p, const glm::vec3& forward, float kmh, float& throttle,
           float& steer) {
    glm::vec2 target = lap.corners[lap.next];
    glm::vec2 to = target - glm::vec2(p.x, p.z);
    float dist = glm::length(to);
    if (dist < 12.f) lap.next = (lap.next + 1) % lap.corners.size();
    glm::vec2 fw(forward.x, forward.z);
    const float len = glm::length(fw);
    fw = len > 1e-4f ? fw / len : glm::vec2(0.f, 1.f);
    glm::vec2 dir = to / std::max(dist, 1e-3f);
    float err = std::atan2(fw.y * dir.x - fw.x * dir.y, glm::dot(fw, dir));
    float want = dist < 30.f ? 30.f : 50.f;
    throttle = std::clamp((want - kmh) * 0.1f, -1.f, 1.f);
    steer = std::clamp(err * 2.f, -1.f, 1.f);
}

// The real city with its own player car and 20 more from the templates, as our vehicles.
struct OurCity {
    Engine engine;
    std::vector<Vehicle*> cars;
    std::vector<Lap> laps;

    OurCity() {
        RegisterGameScenes(engine);
        engine.store.WriteInt("CarID", 0);
        engine.LoadScene("Day_Car");
        for (int i = 0; i < 3; ++i) engine.Frame(kStep);
        Scene& s = *engine.activeScene();
        std::vector<PlayerVehicle*> players{ActivePlayerVehicle(s)};
        for (int k = 1; k < kCars; ++k) {
            GameObject* car = SpawnPlayerVehicle(s, std::to_string(k % 16) + "_Car", {}, {});
            players.push_back(car ? car->GetComponent<PlayerVehicle>() : nullptr);
        }
        for (int k = 0; k < kCars; ++k) {
            glm::vec3 start;
            float yaw;
            laps.push_back(LapOf(k, start, yaw));
            if (players[static_cast<std::size_t>(k)])
                players[static_cast<std::size_t>(k)]->Place(start, EulerDegrees(0.f, yaw, 0.f));
        }
        engine.Frame(kStep);  // the new cars' bodies and vehicles are made
        for (PlayerVehicle* p : players)
            if (Vehicle* v = p ? p->vehicle() : nullptr) cars.push_back(v);
    }
    PhysicsWorld& world() { return engine.activeScene()->physics().world(); }
};

// Bullet's own raycast vehicle. Its default ray caster would hit the car's own chassis (the
// suspension tops sit inside the body box), so this one skips it, as every user of it must.
struct SkipChassisCaster : btVehicleRaycaster {
    SkipChassisCaster(btDynamicsWorld& w, const btCollisionObject* chassis)
        : world(w), self(chassis) {}
    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override {
        struct Closest : btCollisionWorld::ClosestRayResultCallback {
            Closest(const btVector3& a, const btVector3& b, const btCollisionObject* s)
                : ClosestRayResultCallback(a, b), self(s) {}
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
                if (o == self || o->hasContactResponse() == false) return false;
                return ClosestRayResultCallback::needsCollision(proxy);
            }
            const btCollisionObject* self;
        } cb(from, to, self);
        world.rayTest(from, to, cb);
        if (!cb.hasHit()) return nullptr;
        result.m_hitPointInWorld = cb.m_hitPointWorld;
        result.m_hitNormalInWorld = cb.m_hitNormalWorld.normalized();
        result.m_distFraction = cb.m_closestHitFraction;
        return const_cast<btRigidBody*>(btRigidBody::upcast(cb.m_collisionObject));
    }
    btDynamicsWorld& world;
    const btCollisionObject* self;
};

struct BulletCar {
    BodyHandle chassis;
    std::unique_ptr<SkipChassisCaster> caster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    VehicleParams params;
    std::vector<WheelDesc> wheels;
};

// The same city and the same 21 cars, each made as a btRaycastVehicle on a chassis body of the
// shape our vehicle gives it.
struct BulletCity {
    Engine engine;
    std::vector<BulletCar> cars;
    std::vector<Lap> laps;
    btRaycastVehicle::btVehicleTuning tuning;

    explicit BulletCity(const OurCity& ours) {
        RegisterGameScenes(engine);
        engine.store.WriteInt("CarID", 0);
        engine.LoadScene("Day_Car");
        for (int i = 0; i < 3; ++i) engine.Frame(kStep);
        Scene& s = *engine.activeScene();
        if (PlayerVehicle* p = ActivePlayerVehicle(s)) s.Destroy(&p->gameObject());
        engine.Frame(kStep);
        PhysicsWorld& w = world();
        for (int k = 0; k < static_cast<int>(ours.cars.size()); ++k) {
            const Vehicle& model = *ours.cars[static_cast<std::size_t>(k)];
            glm::vec3 start;
            float yaw;
            laps.push_back(LapOf(k, start, yaw));
            cars.push_back(Make(w, model, start, EulerDegrees(0.f, yaw, 0.f)));
        }
    }
    PhysicsWorld& world() { return engine.activeScene()->physics().world(); }

    BulletCar Make(PhysicsWorld& w, const Vehicle& model, const glm::vec3& at, const glm::quat& q) {
        BulletCar car;
        car.params = model.Params();
        for (std::size_t i = 0; i < model.WheelCount(); ++i)
            car.wheels.push_back(model.WheelDescription(i));
        const PhysicsBody& body = *model.ChassisBody();
        RigidBodyDesc d;
        d.mass = body.Mass();
        d.collider = ColliderDesc::Compound(car.params.bodyBoxes);
        d.centreOfMass = body.CentreOfMassOffset();
        d.position = at;
        d.rotation = q;
        d.friction = 0.4f;
        d.restitution = 0.1f;
        d.angularDamping = car.params.angularDamping;
        d.continuousCollision = true;
        d.layer = kVehicleLayer;
        car.chassis = w.CreateBody(d);
        btRigidBody* rb = w.Body(car.chassis)->Native();
        rb->setActivationState(DISABLE_DEACTIVATION);
        btDynamicsWorld& native = *w.Native();
        car.caster = std::make_unique<SkipChassisCaster>(native, rb);
        car.vehicle = std::make_unique<btRaycastVehicle>(tuning, rb, car.caster.get());
        car.vehicle->setCoordinateSystem(0, 1, 2);
        for (const WheelDesc& wd : car.wheels) {
            btRaycastVehicle::btVehicleTuning t;
            // Bullet's springs and dampers are per unit of chassis mass.
            t.m_suspensionStiffness = wd.stiffness / d.mass;
            t.m_suspensionCompression = t.m_suspensionDamping = wd.damping / d.mass;
            t.m_maxSuspensionTravelCm = wd.suspensionTravel * 100.f;
            t.m_frictionSlip = wd.frictionSlip;
            t.m_maxSuspensionForce = d.mass * 9.81f * 4.f;
            btWheelInfo& info = car.vehicle->addWheel(
                Bt(wd.connectionPoint - d.centreOfMass), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                wd.suspensionRestLength, wd.radius, t, wd.steered);
            info.m_rollInfluence = car.params.rollInfluence;
        }
        native.addAction(car.vehicle.get());
        return car;
    }
};

void DriveOurs(OurCity& city) {
    for (std::size_t i = 0; i < city.cars.size(); ++i) {
        Vehicle& v = *city.cars[i];
        float throttle, steer;
        Drive(city.laps[i], v.Position(), v.Forward(), v.SpeedKmh(), throttle, steer);
        v.SetInputs(throttle, steer, false);
    }
}

void DriveBullet(BulletCity& city) {
    for (std::size_t i = 0; i < city.cars.size(); ++i) {
        BulletCar& car = city.cars[i];
        btRaycastVehicle& v = *car.vehicle;
        const btTransform& xf = v.getChassisWorldTransform();
        const glm::vec3 forward = Glm(xf.getBasis().getColumn(2));
        float throttle, steer;
        Drive(city.laps[i], Glm(xf.getOrigin()), forward, std::fabs(v.getCurrentSpeedKmHour()),
              throttle, steer);
        int driven = 0;
        for (const WheelDesc& w : car.wheels) driven += w.driven ? 1 : 0;
        const float engine = throttle > 0.f ? throttle * car.params.engineForce : 0.f;
        const float brake = throttle < 0.f ? -throttle * car.params.brakeForce : 0.f;
        const float angle = steer * car.params.maxSteerAngleDeg * 3.14159265f / 180.f;
        for (int w = 0; w < v.getNumWheels(); ++w) {
            const WheelDesc& d = car.wheels[static_cast<std::size_t>(w)];
            v.applyEngineForce(d.driven && driven ? engine / driven : 0.f, w);
            // Bullet's brake is an impulse-like value per wheel.
            v.setBrake(brake * kStep / static_cast<float>(car.wheels.size()), w);
            v.setSteeringValue(d.steered ? angle : 0.f, w);
        }
    }
}

[[gnu::noinline]] void StepOurs(OurCity& city) {
    DriveOurs(city);
    city.world().Step();
}

[[gnu::noinline]] void StepBullet(BulletCity& city) {
    DriveBullet(city);
    city.world().Step();
}

// The rays of one car's wheels from its pose now, as Vehicle::CastWheels casts them.
[[gnu::noinline]] int CastOurRays(OurCity& city) {
    int hits = 0;
    for (Vehicle* v : city.cars) {
        const PhysicsBody* chassis = v->ChassisBody();
        const glm::vec3 origin = v->Position();
        const glm::quat q = v->Rotation();
        const glm::vec3 up = q * glm::vec3(0.f, 1.f, 0.f);
        for (std::size_t i = 0; i < v->WheelCount(); ++i) {
            const WheelDesc& w = v->WheelDescription(i);
            const glm::vec3 from = origin + q * w.connectionPoint;
            const glm::vec3 to =
                from - up * (w.suspensionRestLength + w.suspensionTravel + w.radius);
            RayHit hit;
            hits += city.world().CastRay(from, to, kAllLayers, false, chassis, hit) ? 1 : 0;
        }
    }
    return hits;
}

[[gnu::noinline]] int CastBulletRays(BulletCity& city) {
    int hits = 0;
    for (BulletCar& car : city.cars) {
        btRaycastVehicle& v = *car.vehicle;
        for (int w = 0; w < v.getNumWheels(); ++w) {
            v.updateWheelTransform(w, false);
            hits += v.rayCast(v.getWheelInfo(w)) >= 0.f ? 1 : 0;
        }
    }
    return hits;
}

// Both cities, driven up to speed.
struct Cities {
    OurCity ours;
    BulletCity bullet{ours};
    Cities() {
        for (int i = 0; i < 240; ++i) {
            StepOurs(ours);
            StepBullet(bullet);
        }
    }
};

Cities& Shared() {
    static Cities cities;
    return cities;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void ReportCars(benchmark::State& state, Cities& c) {
    float ours = 0.f, bullet = 0.f;
    int grounded = 0, bulletGrounded = 0;
    for (Vehicle* v : c.ours.cars) {
        ours += v->SpeedKmh();
        for (std::size_t i = 0; i < v->WheelCount(); ++i) grounded += v->Wheel(i).grounded;
    }
    for (BulletCar& car : c.bullet.cars) {
        bullet += std::fabs(car.vehicle->getCurrentSpeedKmHour());
        for (int w = 0; w < car.vehicle->getNumWheels(); ++w)
            bulletGrounded += car.vehicle->getWheelInfo(w).m_raycastInfo.m_isInContact;
    }
    const float n = static_cast<float>(std::max<std::size_t>(1, c.ours.cars.size()));
    state.counters["cars"] = static_cast<double>(c.ours.cars.size());
    state.counters["ours_kmh"] = ours / n;
    state.counters["bullet_kmh"] = bullet / n;
    state.counters["ours_grounded"] = grounded;
    state.counters["bullet_grounded"] = bulletGrounded;
}

void BM_WheelRays(benchmark::State& state) {
    Cities& c = Shared();
    double ours = 0, bullet = 0;
    int hits = 0;
    for (auto _ : state) {
        StepOurs(c.ours);
        StepBullet(c.bullet);
        const auto t0 = Clock::now();
        hits += CastOurRays(c.ours);
        const auto t1 = Clock::now();
        hits += CastBulletRays(c.bullet);
        const auto t2 = Clock::now();
        ours += Seconds(t1 - t0);
        bullet += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    benchmark::DoNotOptimize(hits);
    const double perCar = 1e6 / (static_cast<double>(state.iterations()) * kCars);
    state.counters["ours_us_per_car"] = ours * perCar;
    state.counters["bullet_us_per_car"] = bullet * perCar;
    ReportCars(state, c);
}

void BM_OursVsBullet(benchmark::State& state) {
    Cities& c = Shared();
    double ours = 0, bullet = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        StepOurs(c.ours);
        const auto t1 = Clock::now();
        StepBullet(c.bullet);
        const auto t2 = Clock::now();
        ours += Seconds(t1 - t0);
        bullet += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t2 - t0));
    }
    const double perStep = 1e6 / static_cast<double>(state.iterations());
    state.counters["ours_us"] = ours * perStep;
    state.counters["bullet_us"] = bullet * perStep;
    state.counters["ours_over_bullet"] = bullet > 0 ? ours / bullet : 0;
    ReportCars(state, c);
}

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

BENCHMARK(BM_WheelRays)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max);
BENCHMARK(BM_OursVsBullet)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max);

}  // namespace

BENCHMARK_MAIN();
