/*
 * Loads the registered game scenes from values in the progress store and checks what the player
 * then finds: which group is shown, which car stands where, and how the pause menu and the level
 * lists lead on. A test makes a Game, writes its keys and then calls Load, in that order, because
 * the starting scene takes its level and car from the store. Buttons are pressed by object name,
 * and a frame is run afterwards so that a requested scene change takes place. Game's helpers ask
 * the fixture for the current scene on every call, so they still work after such a change.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/LayoutBox.h"
#include "flow/kit/PauseMenu.h"
#include "flow/levels/LevelSelect.h"
#include "flow/levels/ParkourEasyLevelSelect.h"
#include "flow/levels/SceneProbe.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/BehaviourSwitch.h"
#include "scenes/GameScenes.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

// The real game's scenes, loaded as the player reaches them.
struct Game {
    test::SceneFixture fx;
    // Registration comes first because Load finds a scene by its name.
    Game() { RegisterGameScenes(fx.engine); }
    ProgressStore& store() { return fx.engine.store; }
    // The reference belongs to the scene loaded now. A restart puts another scene in its place, so
    // a test that restarts has to ask the fixture again.
    Scene& Load(const std::string& name) {
        EXPECT_TRUE(fx.engine.LoadScene(name));
        fx.Frames(2);
        EXPECT_EQ(fx.scene().name(), name);
        return fx.scene();
    }
    std::vector<GameObject*> Cars() { return fx.scene().FindAllWithTag("Player"); }
    // Names of the shown groups among prefix + 0 .. prefix + (count - 1).
    std::vector<int> ShownGroups(const std::string& prefix, int count) {
        // A missing object fails the test inside Shown, so count must not exceed the groups the
        // scene has: with 20, the names from prefix0 to prefix19 must exist even if they are
        // hidden.
        std::vector<int> shown;
        for (int i = 0; i < count; ++i)
            if (test::Shown(fx.scene(), prefix + std::to_string(i))) shown.push_back(i);
        return shown;
    }
};

TEST(ParkingSceneTest, EachStoredLevelShowsOnlyItsGroupWithTheChosenCarAtItsStart) {
    for (int level = 0; level < 20; ++level) {
        SCOPED_TRACE(level);
        Game g;
        g.store().WriteInt("LevelID", level);
        // The remainder keeps the car id within 0 to 15 while the levels run up to 19, so level 18
        // is played with car 2 and expects the name 2_Car.
        g.store().WriteInt("CarID", level % 16);
        Scene& s = g.Load("Day_Car_Parking");
        // Comparing the whole list catches both a missing group and a second one left on.
        EXPECT_EQ(g.ShownGroups("ParkingGroup", 20), std::vector<int>{level});
        auto cars = g.Cars();
        // An assertion that ends the test is needed here, since cars[0] is read right after it.
        ASSERT_EQ(cars.size(), 1u);
        EXPECT_EQ(cars[0]->name, std::to_string(level % 16) + "_Car");
        GameObject* start = s.Find("P" + std::to_string(level) + "_Start");
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(cars[0]->WorldPosition(), start->WorldPosition());
        GameObject* bay = s.Find("P" + std::to_string(level) + "_Bay1");
        ASSERT_NE(bay, nullptr);
        ASSERT_NE(bay->GetComponent<LayoutBox>(), nullptr);
        EXPECT_EQ(bay->GetComponent<LayoutBox>()->kind, PieceKind::Bay);
        EXPECT_TRUE(bay->activeInHierarchy());
        EXPECT_FALSE(test::Shown(s, "PausePanel"));
        EXPECT_TRUE(test::Shown(s, "Offer2000"));
    }
}

TEST(ParkingSceneTest, StoredIndexWithoutGroupShowsNoneAndLogsOnce) {
    // With groups 0 to 19, 20 is the first index past the end, 25 lies further out and -3 lies
    // below the start.
    for (int level : {20, 25, -3}) {
        SCOPED_TRACE(level);
        Game g;
        g.store().WriteInt("LevelID", level);
        // Taken before the load, so that lines logged earlier are not counted.
        auto from = g.fx.engine.log.Sequence();
        g.Load("Day_Car_Parking");
        EXPECT_TRUE(g.ShownGroups("ParkingGroup", 20).empty());
        EXPECT_TRUE(g.Cars().empty());
        // The level's own lines (the start resolution writes its own too).
        auto lines = test::LogSince(g.fx.engine, from);
        // A reverse search from position 0 can match only at the very start, so this drops the
        // lines that do not begin with "Level ".
        std::erase_if(lines, [](const std::string& l) { return l.rfind("Level ", 0) != 0; });
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], "Level " + std::to_string(level) + " has no group: 20 groups");
    }
}

TEST(CitySceneTest, CityParkingLevelPicksItsGroupAndPreset) {
    for (int city = 0; city < 13; ++city) {
        SCOPED_TRACE(city);
        Game g;
        g.store().WriteInt("LevelIDCITY", city);
        g.store().WriteInt("ParkourEasyLevelID", city % 10);
        // The value differs from both other indices for every city, as 9 - x never equals a whole
        // x. City 12 gives course 2 and parking level 7, so a scene reading the wrong key would
        // show the wrong group.
        g.store().WriteInt("LevelID", 9 - city % 10);  // the parking level plays no part
        g.store().WriteInt("CarID", 2);
        Scene& s = g.Load("Day_Car");
        EXPECT_EQ(g.ShownGroups("CityParkingGroup", 13), std::vector<int>{city});
        EXPECT_EQ(g.ShownGroups("ParkourGroup", 10), std::vector<int>{city % 10});
        // City level 12 is the one that asks for preset 2; the other twelve expect preset 0.
        EXPECT_EQ(s.FindObjectOfType<BehaviourSwitch>(true)->preset, city == 12 ? 2 : 0);
        auto cars = g.Cars();
        ASSERT_EQ(cars.size(), 1u);
        EXPECT_EQ(cars[0]->name, "2_Car");
        EXPECT_EQ(cars[0]->WorldPosition(), s.Find("CitySpawn")->WorldPosition());
    }
}

TEST(CitySceneTest, ParkourButtonRestartsOnCourseTwo) {
    Game g;
    g.store().WriteInt("LevelID", 6);
    Scene& s = g.Load("Day_Car");
    ASSERT_TRUE(test::PressNamed(s, "ParkourCourseButton"));
    // The restart happens during this frame. The checks below go through g and not through s,
    // which refers to the scene before the restart.
    g.fx.Frames(1);
    EXPECT_EQ(g.ShownGroups("ParkourGroup", 10), std::vector<int>{2});
    EXPECT_EQ(g.store().ReadInt("ParkourEasyLevelID"), 2);
    // The course button must leave the stored parking level as it was.
    EXPECT_EQ(g.store().ReadInt("LevelID"), 6);
    EXPECT_EQ(g.Cars().size(), 1u);
}

TEST(FreeDriveSceneTest, PlacesOneCarWithASwitchAndAPauseMenu) {
    Game g;
    g.store().WriteInt("CarID", 4);
    Scene& s = g.Load("Day_Scene");
    auto cars = g.Cars();
    ASSERT_EQ(cars.size(), 1u);
    EXPECT_EQ(cars[0]->name, "4_Car");
    EXPECT_EQ(s.FindObjectsOfType<BehaviourSwitch>(true).size(), 1u);
    ASSERT_TRUE(test::PressNamed(s, "PauseButton"));
    EXPECT_EQ(g.fx.engine.time.timeScale, 0);
    ASSERT_TRUE(test::PressNamed(s, "ResumeButton"));
    EXPECT_EQ(g.fx.engine.time.timeScale, 1);
}

// Choosing from the pause menu of a running level resumes, stores, and restarts the same
// scene on the new group; a locked level is refused.
TEST(PauseListTest, ChoiceResumesStoresAndReloadsWithTheNewGroup) {
    // The two scenes share one pause menu flow but keep separate store keys: key holds the chosen
    // level, progress the count that opens levels, and groups the name prefix of the level groups.
    struct Case {
        const char* scene;
        const char* key;
        const char* progress;
        const char* groups;
        int groupCount;
    };
    for (Case tc : {Case{"Day_Car_Parking", "LevelID", "LevelNum", "ParkingGroup", 20},
                    Case{"Day_Car", "LevelIDCITY", "CityLevelNum", "CityParkingGroup", 13}}) {
        SCOPED_TRACE(tc.scene);
        Game g;
        // With a count of 5, level 6 is refused and level 3 is accepted. The level starts as 1, so
        // a 3 found later can only come from the choice.
        g.store().WriteInt(tc.progress, 5);
        g.store().WriteInt(tc.key, 1);
        g.store().WriteInt("CarID", 3);
        Scene& first = g.Load(tc.scene);
        ASSERT_TRUE(test::PressNamed(first, "PauseButton"));
        EXPECT_EQ(g.fx.engine.time.timeScale, 0);
        EXPECT_TRUE(test::Shown(first, "PausePanel"));

        EXPECT_TRUE(test::PressNamed(first, "PauseLevel6"));
        EXPECT_FALSE(test::Shown(first, "PauseSelectDialog"));
        EXPECT_TRUE(test::Shown(first, "PauseLockedNotice")) << "says what opens level 7";
        // The notice is closed first, so that the next choice is made from the list again.
        ASSERT_TRUE(test::PressNamed(first, "PauseLockedNoticeOk"));
        ASSERT_TRUE(test::PressNamed(first, "PauseLevel3"));
        ASSERT_TRUE(test::Shown(first, "PauseSelectDialog"));
        ASSERT_TRUE(test::PressNamed(first, "PausePlay"));
        EXPECT_EQ(g.fx.engine.time.timeScale, 1);
        EXPECT_FALSE(test::Shown(first, "PausePanel"));
        // Read before the next frame: the choice has to be in the store by the time the scene
        // restarts, because the new scene picks its group from it.
        EXPECT_EQ(g.store().ReadInt(tc.key), 3);

        g.fx.Frames(1);
        Scene& again = g.fx.scene();
        EXPECT_EQ(again.name(), tc.scene);
        // The name is the same before and after, so the address is what shows that a new scene was
        // made.
        EXPECT_NE(&again, &first);
        EXPECT_EQ(g.ShownGroups(tc.groups, tc.groupCount), std::vector<int>{3});
        // Exactly one car by this name means the restart neither lost the car nor added a second
        // one.
        EXPECT_EQ(test::CountNamed(again, "3_Car"), 1);
        EXPECT_FALSE(test::Shown(again, "PausePanel"));
    }
}

TEST(LevelsSceneTest, ButtonsPassTheirIndexAndTheWalletsShow) {
    Game g;
    // More than the 20 parking and 10 parkour levels, so every button in both lists is open. The
    // count is shown as stored, not cut to the length of the list: "50/20".
    g.store().WriteInt("LevelNum", 50);
    g.store().WriteInt("Coins", 1500);
    g.store().WriteInt("Cups", 1500);
    Scene& s = g.Load("Levels");
    EXPECT_EQ(s.Find("LevelCountText")->GetComponent<Text>()->text, "50/20");
    EXPECT_EQ(s.Find("MoneyText")->GetComponent<Text>()->text, "1,500 $");
    EXPECT_EQ(s.Find("CupsText")->GetComponent<Text>()->text, "1,500");

    auto* parking = s.FindObjectOfType<LevelSelect>(true);
    ASSERT_EQ(parking->Locks.size(), 20u);
    EXPECT_TRUE(parking->inGarage);
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(test::PressNamed(s, "ParkingLevel" + std::to_string(i)));
        EXPECT_EQ(parking->tempID, i);
        // The level's start dialog lies over the list until it is cancelled.
        EXPECT_FALSE(test::PressNamed(s, "ParkingLevel0"));
        // Without this the dialog would block the next button, and the loop would stop at index 1.
        ASSERT_TRUE(test::PressNamed(s, "ParkingCancel"));
    }
    // The parkour buttons cannot be pressed until their tab is opened.
    EXPECT_FALSE(test::PressNamed(s, "ParkourLevel0"));
    ASSERT_TRUE(test::PressNamed(s, "ParkourTab"));
    EXPECT_FALSE(test::Shown(s, "ParkingList"));
    auto* parkour = s.FindObjectOfType<ParkourEasyLevelSelect>(true);
    ASSERT_EQ(parkour->bestTime.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(test::PressNamed(s, "ParkourLevel" + std::to_string(i)));
        EXPECT_EQ(parkour->tempID, i);
        EXPECT_EQ(parkour->bestTime[i]->text, "00:00");
        // The dialog of the last course, 9, stays open, because the play button pressed after the
        // loop belongs to it.
        if (i < 9) {
            ASSERT_TRUE(test::PressNamed(s, "ParkourCancel"));
        }
    }
    ASSERT_TRUE(test::PressNamed(s, "ParkourPlay"));
    g.fx.Frames(1);
    EXPECT_EQ(g.fx.scene().name(), "Day_Car");
    EXPECT_EQ(g.store().ReadInt("ParkourEasyLevelID"), 9);
    // The chosen course is the one the city shows.
    EXPECT_EQ(g.ShownGroups("ParkourGroup", 10), std::vector<int>{9});
}

// Scripts and tests reach objects by name, so the names of each scene must not repeat (the
// car's own parts aside).
TEST(LevelScenesNamesTest, ObjectNamesAreUnique) {
    for (const char* scene :
         {"Levels", "Day_Car_Parking", "Day_Car", "Day_Scene", "Day_Car_Stunts"}) {
        SCOPED_TRACE(scene);
        Game g;
        Scene& s = g.Load(scene);
        std::set<std::string> seen;
        for (auto& o : s.objects()) {
            bool inCar = false;
            // The walk starts at the object itself and goes up to the root, so the tagged car and
            // everything below it are left out.
            for (GameObject* p = o.get(); p; p = p->parent()) inCar = inCar || p->tag == "Player";
            if (inCar) continue;
            // insert reports false in second when the name was already in the set, and the message
            // then gives the repeated name.
            EXPECT_TRUE(seen.insert(o->name).second) << o->name;
        }
    }
}

}  // namespace
}  // namespace bd
