/*
 * Loads a scene with a CarSpawner for several stored car ids and looks for the object tagged
 * Player. Ids with a car must give exactly one, placed and turned like the spawner in the world;
 * the others must give none and a single log line.
 */
#include <gtest/gtest.h>

#include "content/CarTemplates.h"
#include "flow/levels/SceneProbe.h"
#include "garage/CarSpawner.h"
#include "platform/Transform.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

// The spawner sits under a moved and turned parent, so the car must take its world placement.
TEST(CarSpawnerTest, CreatesTheStoredCarAtTheSpawnersWorldPlacement) {
    struct Case {
        bool stored;
        int carId;
        const char* car;  // null: none created
    };
    // With nothing stored, car 0 is created. 15 is the highest id here that has a car; 16, 99 and
    // -1 have none.
    for (Case tc : {Case{true, 3, "3_Car"}, Case{false, 0, "0_Car"}, Case{true, 15, "15_Car"},
                    Case{true, 16, nullptr}, Case{true, 99, nullptr}, Case{true, -1, nullptr}}) {
        SCOPED_TRACE(tc.carId);
        test::SceneFixture fx;
        RegisterCarTemplates(fx.engine);
        if (tc.stored) fx.engine.store.WriteInt("CarID", tc.carId);
        // Marked before the load, so that only lines logged from here on are counted.
        auto from = fx.engine.log.Sequence();
        GameObject* spawner = nullptr;
        Scene& s = fx.Load([&](Scene& s) {
            GameObject* parent = s.CreateObject("Group");
            parent->transform.position = {10, 0, 5};
            parent->transform.rotation = EulerDegrees(0, 90, 0);
            spawner = s.CreateObject("Start", parent);
            spawner->transform.position = {0, 1, 4};
            spawner->transform.rotation = EulerDegrees(0, 30, 0);
            spawner->AddComponent<CarSpawner>();
        });
        auto players = s.FindAllWithTag("Player");
        if (!tc.car) {
            EXPECT_TRUE(players.empty());
            EXPECT_EQ(test::LogSince(fx.engine, from).size(), 1u);
            continue;
        }
        ASSERT_EQ(players.size(), 1u);
        GameObject* car = players[0];
        EXPECT_EQ(car->name, tc.car);
        glm::vec3 p = car->WorldPosition(), want = spawner->WorldPosition();
        EXPECT_NEAR(p.x, want.x, 1e-4);
        EXPECT_NEAR(p.y, want.y, 1e-4);
        EXPECT_NEAR(p.z, want.z, 1e-4);
        EXPECT_NEAR(want.x, 14, 1e-4);  // the parent's turn carries the local offset along +x
        // The turns add up: 90 of the parent plus 30 of its own is 120. A quaternion and its
        // negative are the same rotation, hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(car->WorldRotation(), EulerDegrees(0, 120, 0))), 1, 1e-5);
        EXPECT_TRUE(test::LogSince(fx.engine, from).empty());
    }
}

}  // namespace
}  // namespace bd
