/*
 * Checks that the real game scenes are set up for drifting: the manager's mode, road detection,
 * the tags on scenery and the skid marks on the cars. Each test gets a fresh engine with the
 * scenes registered, writes the stored level if it matters, and then loads. The store has to be
 * filled before the load, because the level decides how the drift manager is configured.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/LevelLayouts.h"
#include "platform/Engine.h"
#include "platform/Services.h"
#include "platform/Transform.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleLayer.h"
#include "play/drift/DriftManager.h"
#include "play/drift/SkidMarks.h"
#include "scenes/GameScenes.h"
#include "support/Require.h"

namespace bd {
namespace {

class DriftScenes : public ::testing::Test {
  protected:
    Engine engine;
    void SetUp() override {
        engine.services().links.launch = false;
        RegisterGameScenes(engine);
    }
    // Runs three frames after the load so that the scene is active and its start-up code has run.
    // The reference belongs to the engine's active scene, so don't use it after another load.
    Scene& Load(const std::string& name) {
        EXPECT_TRUE(engine.LoadScene(name));
        Frames(3);
        return test::Require(engine.activeScene(), "no scene is active after loading " + name);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
    }
};

// The drift area's road scores, the grass beside the streets does not, the streets do.
TEST_F(DriftScenes, CityDriftAreaScoresOnItsRoadOnly) {
    // Selects the drift area, the level that turns on Power mode and road detection; the next test
    // stores level 3 and expects neither.
    engine.store.WriteInt("LevelIDCITY", kCityDriftLevel);
    Scene& s = Load("Day_Car");
    auto* m = s.FindObjectOfType<DriftManager>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->driftMode, DriftMode::Power);
    EXPECT_TRUE(m->roadDetection);
    PlayerVehicle* car = ActivePlayerVehicle(s);
    ASSERT_NE(car, nullptr);
    struct Spot {
        float x, z;
        bool road;
    };
    // The grass between a street and the buildings of its block.
    for (Spot p : {Spot{12, 170, true}, Spot{12, 30, false}, Spot{0, -60, true},
                   Spot{-20, 195, true}, Spot{-12, 90, false}}) {
        SCOPED_TRACE(std::to_string(p.x) + " " + std::to_string(p.z));
        // The car is dropped at each spot without driving there, and ten frames let the wheels
        // report the new surface before the flag is read.
        car->Place({p.x, 0.f, p.z}, glm::quat(1, 0, 0, 0));
        Frames(10);
        EXPECT_EQ(m->isOnRoad, p.road);
    }
}

TEST_F(DriftScenes, CityStreetsScoreEverywhereOutsideTheArea) {
    engine.store.WriteInt("LevelIDCITY", 3);
    Scene& s = Load("Day_Car");
    auto* m = s.FindObjectOfType<DriftManager>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->driftMode, DriftMode::Normal);
    EXPECT_FALSE(m->roadDetection);
}

// Roads are "Road"; walls, barriers and buildings are "Wall"; the ground "Ground" (what the rain
// wets), cones none.
TEST_F(DriftScenes, PiecesCarryTheDriftTags) {
    Scene& s = Load("Day_Car");
    struct Piece {
        const char* name;
        const char* tag;
    };
    for (Piece p :
         {Piece{"City_Road1", "Road"}, Piece{"City_Building1", "Wall"}, Piece{"City_Ground1", "Ground"},
          Piece{"C12_Road1", "Road"}, Piece{"C12_Barrier1", "Wall"}, Piece{"C12_Cone1", ""},
          Piece{"C8_Wall1", "Wall"}}) {
        GameObject* o = s.Find(p.name);
        // Must be an assertion that stops the test, because the tag is read through this pointer
        // next.
        ASSERT_NE(o, nullptr) << p.name;
        EXPECT_EQ(o->tag, p.tag) << p.name;
    }
    // Replaces the city scene, so s is not used from here on.
    Scene& free = Load("Day_Scene");
    EXPECT_EQ(free.Find("Free_Road1")->tag, "Road");
    EXPECT_EQ(free.Find("Free_Wall1")->tag, "Wall");
}

// Every car of the game carries the skid marks on its four wheels.
TEST_F(DriftScenes, EveryCarTemplateHasSkidMarks) {
    Scene& s = Load("Day_Scene");
    for (int n = 0; n < 16; ++n) {
        // The cars stand 10 units apart along x, from 0 to 150, so that none spawns inside
        // another.
        GameObject* car =
            engine.Instantiate(s, std::to_string(n) + "_Car",
                               {10.f * static_cast<float>(n), 0.f, 50.f}, glm::quat(1, 0, 0, 0));
        ASSERT_NE(car, nullptr);
        std::vector<SkidMarks*> wheels;
        car->GetComponentsInChildren(wheels);
        EXPECT_EQ(wheels.size(), 4u) << n;
    }
}

}  // namespace
}  // namespace bd
