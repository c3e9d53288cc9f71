#include "content/CarTemplates.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "content/CarBodies.h"
#include "content/CarCatalog.h"
#include "content/CarVisuals.h"
#include "platform/SoundSource.h"
#include "platform/carkit/EngineSound.h"
#include "platform/carkit/SimpleVehicleController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleController.h"

namespace bd {
namespace {

constexpr float kSuspensionDistance = 0.4f;  // longest reach of every wheel's suspension
constexpr float kRestShare = 0.7f;           // of it the spring's rest length (WheelCollider)
constexpr float kGravity = 9.81f;
constexpr float kRearGripFactor = 1.08f;  // a little more grip behind keeps the cars stable
// Lifting off in gear slows a car by about this share of g on top of its tyres' rolling and
// the air: some 0.6 m/s^2, 1 m/s^2 in all at motorway speed, as a driver knows it.
constexpr float kEngineBraking = 0.06f;
constexpr float kRollingResistance = 0.015f;  // of the load on each tyre
constexpr float kMaxReverseKmh = 30.f;
const char* const kWheelColliderNames[4] = {"WheelCollider_FL", "WheelCollider_FR",
                                            "WheelCollider_RL", "WheelCollider_RR"};

// Power, brakes and grip from the catalog; the springs' frequency sets how far a wheel hangs
// below its suspension top at rest.
VehicleParams TuningOf(const CarInfo& info) {
    VehicleParams t;
    t.engineForce = info.engineForceN;
    t.maxSpeedKmh = info.maxSpeedKmh;
    t.maxReverseKmh = kMaxReverseKmh;
    t.engineBrakeForce = kEngineBraking * info.massKg * kGravity;
    t.rollingResistance = kRollingResistance;
    t.brakeForce = info.brakeForceN;
    t.handBrakeForce = info.brakeForceN * 0.6f;
    t.frontGrip = info.grip;
    t.rearGrip = info.grip * kRearGripFactor;
    t.drive = info.drive;
    return t;
}

// Two boxes that fit the drawn body: the hull up to the beltline and the cabin above it.
void AddBodyColliders(GameObject& car, const CarBodyParams& shape) {
    const float hullTop = shape.height * shape.beltline;
    auto* hull = car.AddComponent<BoxCollider>();
    hull->size = {shape.width, hullTop - shape.groundClearance, shape.length};
    hull->center = {0.f, (hullTop + shape.groundClearance) * 0.5f, 0.f};
    auto* cabin = car.AddComponent<BoxCollider>();
    cabin->size = {shape.width * shape.cabinWidth, shape.height - hullTop,
                   shape.length * shape.cabinLength};
    cabin->center = {0.f, (shape.height + hullTop) * 0.5f, shape.length * shape.cabinPosition};
}

// One wheel collider per drawn wheel, its suspension top placed so that the wheel centre
// comes to rest where the body shows it.
void AddWheels(Scene& scene, GameObject& car, const CarVisual& visual, const VehicleParams& t) {
    const float omega = 2.f * 3.14159265f * t.suspensionFrequency;
    const float sag = kGravity / (omega * omega);
    const float rest = kSuspensionDistance * kRestShare;
    for (std::size_t i = 0; i < 4; ++i) {
        const bool front = i < 2;
        GameObject* o = scene.CreateObject(kWheelColliderNames[i], &car);
        o->transform.position = visual.wheelCentres[i] + glm::vec3(0.f, rest - sag, 0.f);
        auto* w = o->AddComponent<WheelCollider>();
        w->radius = visual.wheelRadius;
        w->suspensionDistance = kSuspensionDistance;
        w->steered = front;
        w->driven = t.drive == DriveLayout::All || (front == (t.drive == DriveLayout::Front));
        w->handBrake = !front;
        w->grip = front ? t.frontGrip : t.rearGrip;
        w->wheelModel = visual.wheels[i];
    }
}

GameObject* BuildCar(Scene& scene, int number) {
    const CarInfo& info = *FindCar(number);
    const std::vector<CarBodyParams> shapes = CarBodyShapes();
    const CarBodyParams& shape = shapes[static_cast<std::size_t>(number) % shapes.size()];

    GameObject* car = scene.CreateObject(std::to_string(number) + "_Car");
    car->tag = "Player";
    CarVisual visual = AddCarVisuals(scene, *car, number);

    auto* rb = car->AddComponent<Rigidbody>();
    rb->mass = info.massKg;
    rb->interpolate = true;
    rb->layer = kVehicleLayer;
    // Low, between the axles: the cars lean in corners but do not roll over.
    rb->centreOfMass = {0.f, shape.groundClearance + 0.25f, 0.f};
    AddBodyColliders(*car, shape);

    auto* controller = car->AddComponent<VehicleController>();
    controller->tuning = TuningOf(info);
    AddWheels(scene, *car, visual, controller->tuning);

    car->AddComponent<PlayerVehicle>();
    car->AddComponent<SimpleVehicleController>();
    car->AddComponent<SoundSource>();
    auto* sound = car->AddComponent<EngineSound>();
    sound->topSpeed = info.maxSpeedKmh / 1.609344f;  // the kit's speed scale is miles per hour
    return car;
}

}  // namespace

void RegisterCarTemplates(Engine& engine, std::vector<CarPart> parts) {
    static_assert(kCarTemplateCount == kCatalogCarCount);
    auto shared = std::make_shared<const std::vector<CarPart>>(std::move(parts));
    for (int n = 0; n < kCarTemplateCount; ++n)
        engine.RegisterTemplate(std::to_string(n) + "_Car", [n, shared](Scene& scene) {
            GameObject* car = BuildCar(scene, n);
            for (const CarPart& part : *shared) part(scene, *car, n);
            return car;
        });
}

}  // namespace bd
