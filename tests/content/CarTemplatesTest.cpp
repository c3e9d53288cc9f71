/*
 * Spawns each numbered car template into a driving scene and holds the result against the data for
 * the same index. The first test compares mass, engine force and drive with the catalogue entry,
 * then looks for the components, wheels, rims and named parts a player car needs. The second
 * measures the chassis body in the world and compares it with the body shape table. The last pins
 * the garage prices and needs no scene.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/CarBodies.h"
#include "content/CarCatalog.h"
#include "content/CarTemplates.h"
#include "platform/SoundSource.h"
#include "platform/carkit/EngineSound.h"
#include "platform/carkit/SimpleVehicleController.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Vehicle.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/DrivingFixture.h"

namespace bd {
namespace {

using test::DrivingFixture;

TEST(CarTemplates, SixteenCarsThatDifferInMassPowerAndGrip) {
    DrivingFixture f;
    f.LoadGround();
    std::set<float> masses, forces, grips;
    for (int n = 0; n < kCarTemplateCount; ++n) {
        const std::string name = std::to_string(n) + "_Car";
        ASSERT_TRUE(f.engine.HasTemplate(name));
        GameObject* car = SpawnPlayerVehicle(f.scene(), name, {n * 10.f, 0.f, 0.f}, {1, 0, 0, 0});
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->name, name);
        EXPECT_EQ(car->tag, "Player");
        const CarInfo& info = *FindCar(n);
        auto* rb = car->GetComponent<Rigidbody>();
        ASSERT_NE(rb, nullptr);
        EXPECT_EQ(rb->mass, info.massKg);
        auto* controller = car->GetComponent<VehicleController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->tuning.engineForce, info.engineForceN);
        EXPECT_EQ(controller->tuning.drive, info.drive);
        masses.insert(rb->mass);
        forces.insert(controller->tuning.engineForce);
        grips.insert(controller->tuning.frontGrip);
        for (const char* part :
             {"PlayerVehicle", "SimpleVehicleController", "EngineSound", "SoundSource"})
            EXPECT_NE(car->GetComponentByTypeName(part), nullptr) << name << " " << part;
        auto wheels = controller->wheels();
        ASSERT_EQ(wheels.size(), 4u) << name;
        for (WheelCollider* w : wheels) {
            ASSERT_NE(w->wheelModel, nullptr);
            int rims = 0;
            // Searching backwards from position 0 can match at the start of the name alone, so
            // this is a prefix test; each match adds 1 and anything else adds 0.
            for (GameObject* c : w->wheelModel->children()) rims += c->name.rfind("Rim_", 0) == 0;
            EXPECT_GE(rims, 4) << name;
        }
        GameObject* body = car->FindChild("Body");
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->tag, "kuzov");
        EXPECT_NE(car->FindChild("CarGlassMesh"), nullptr);
    }
    // A set drops equal values, so 16 entries mean that no two cars share a value. The literal
    // also ties the test to sixteen templates, since fewer could not fill the sets.
    EXPECT_EQ(masses.size(), 16u);
    EXPECT_EQ(forces.size(), 16u);
    EXPECT_EQ(grips.size(), 16u);
}

TEST(CarTemplates, TheBodyCollidersFitTheDrawnBody) {
    DrivingFixture f;
    f.LoadGround();
    const auto shapes = CarBodyShapes();
    for (int n = 0; n < kCarTemplateCount; ++n) {
        PlayerVehicle& p = f.Spawn(n, {n * 10.f, 0.f, 0.f});
        glm::vec3 lo, hi;
        // The car is spawned at height 0, so lo.y and hi.y can be compared directly with ground
        // clearance and roof height, while its length runs along world z.
        p.vehicle()->ChassisBody()->WorldBounds(lo, hi);
        const CarBodyParams& shape = shapes[static_cast<std::size_t>(n)];
        const glm::vec3 size = hi - lo;
        // Bullet pads each box by a few centimetres.
        EXPECT_NEAR(size.z, shape.length, 0.15f) << n;
        EXPECT_NEAR(size.x, shape.width, 0.15f) << n;
        EXPECT_NEAR(hi.y, shape.height, 0.1f) << n;
        EXPECT_NEAR(lo.y, shape.groundClearance, 0.1f) << n;
        p.gameObject().SetActive(false);
    }
}

TEST(CarTemplates, GaragePricesOfTheFirstNineCars) {
    const int prices[] = {0, 1000, 2000, 3000, 4000, 5000, 6000, 8000, 10000};
    for (int n = 0; n < 9; ++n) EXPECT_EQ(FindCar(n)->price, prices[n]) << n;
}

}  // namespace
}  // namespace bd
