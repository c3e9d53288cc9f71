/*
 * Checks the two level lists, LevelSelect and ParkourEasyLevelSelect, in scenes wired by hand
 * instead of the game's own. BuildList gives a list its locks, star signs, time texts, dialog and
 * loading overlay, and the fixture's Load then starts it. Store values have to be written before
 * Load, because the lists read them at the start. The tests then look at the objects the list
 * switched, or choose a level and start it to see which key is written and which scene follows.
 * The two lists differ in how they compare a level with the stored count, so most tests run on
 * both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "flow/levels/LevelSelect.h"
#include "flow/levels/ParkourEasyLevelSelect.h"
#include "flow/levels/SceneProbe.h"
#include "platform/ui/Text.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

// A list wired by hand with arrays of the given lengths; the star signs start as `starsShown`.
template <typename List>
List* BuildList(Scene& s, int locks, int stars, int times, bool starsShown = false) {
    // The template works for both lists because they use the same member names.
    auto* list = s.CreateObject("List")->AddComponent<List>();
    for (int i = 0; i < locks; ++i)
        list->Locks.push_back(s.CreateObject("Lock" + std::to_string(i)));
    for (auto* signs : {&list->star1Level, &list->star2Level, &list->star3Level}) {
        for (int i = 0; i < stars; ++i) {
            // The signs and times share one name each, as the tests reach them through the arrays
            // and not by name.
            GameObject* o = s.CreateObject("Star");
            o->SetActive(starsShown);
            signs->push_back(o);
        }
    }
    for (int i = 0; i < times; ++i)
        list->bestTime.push_back(s.CreateObject("Time")->AddComponent<Text>());
    list->selectDialog = s.CreateObject("Dialog");
    // The dialog and the overlay start hidden, so a test that finds one shown knows that the list
    // opened it.
    list->selectDialog->SetActive(false);
    list->loading = s.CreateObject("Loading");
    list->loading->SetActive(false);
    return list;
}

// Which locks fall and which levels can be chosen, for both lists, from the stored count.
TEST(LevelListLocksTest, FollowTheStoredLevelCount) {
    constexpr int kParking = 20, kParkour = 10;
    // The values cover an empty count, the middle, the last parking index, counts past the end and
    // a negative one. With the largest int, a check that adds one to the count would overflow.
    for (int levelNum : {0, 1, 3, 19, 20, 50, -1, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(levelNum);
        test::SceneFixture fx;
        fx.engine.store.WriteInt("LevelNum", levelNum);
        LevelSelect* parking = nullptr;
        ParkourEasyLevelSelect* parkour = nullptr;
        fx.Load([&](Scene& s) {
            parking = BuildList<LevelSelect>(s, kParking, kParking, kParking);
            parkour = BuildList<ParkourEasyLevelSelect>(s, kParkour, kParkour, kParkour);
        });
        EXPECT_EQ(parking->temp, levelNum);
        EXPECT_EQ(parkour->temp, levelNum);
        // Parking lock 0 stays up whatever the count is, while parkour lock 0 falls from a count
        // of 1. With a count of 3, parking locks 1, 2 and 3 fall, and parkour locks 0, 1 and 2.
        for (int i = 0; i < kParking; ++i)
            EXPECT_EQ(parking->Locks[i]->activeSelf(), !(i >= 1 && i <= levelNum)) << "lock " << i;
        for (int i = 0; i < kParkour; ++i)
            EXPECT_EQ(parkour->Locks[i]->activeSelf(), !(i < levelNum)) << "parkour lock " << i;

        // The ids reach one step beyond both ends of the parking list, and the same comparison is
        // expected there. With a count of 3, id 3 opens the parking dialog but not the parkour
        // one.
        for (int id = -1; id <= kParking; ++id) {
            // No id in the loop is 99, so finding 99 afterwards proves that a refused choice left
            // tempID alone.
            parking->tempID = 99;
            parking->selectDialog->SetActive(false);
            parking->SelectLevel(id);
            bool open = id <= levelNum;
            EXPECT_EQ(parking->selectDialog->activeSelf(), open) << "parking " << id;
            EXPECT_EQ(parking->tempID, open ? id : 99) << "parking " << id;

            parkour->tempID = 99;
            parkour->selectDialog->SetActive(false);
            parkour->SelectLevel(id);
            open = id < levelNum;
            EXPECT_EQ(parkour->selectDialog->activeSelf(), open) << "parkour " << id;
            EXPECT_EQ(parkour->tempID, open ? id : 99) << "parkour " << id;
        }
    }
}

// One stored star value and the signs it should show. When asSet is true the three flags are not
// used, and the signs must stay as the scene had them.
struct StarCase {
    int stored;
    bool one, two, three;
    bool asSet;  // the scene's own setting stays
};

// Values 0 to 3 decide all three signs, so 2 shows the first two and hides the third. The values 4
// and -1 lie outside that range and change nothing.
const StarCase kStarCases[] = {
    {3, true, true, true, false},   {2, true, true, false, false},
    {1, true, false, false, false}, {0, false, false, false, false},
    {4, false, false, false, true}, {-1, false, false, false, true},
};

template <typename List>
void CheckStars() {
    for (const StarCase& tc : kStarCases) {
        // Both starting states are needed: with hidden signs alone, a sign that was never touched
        // would look the same as one switched off.
        for (bool initially : {false, true}) {
            SCOPED_TRACE(testing::Message() << "stars " << tc.stored << " set " << initially);
            test::SceneFixture fx;
            fx.engine.store.WriteInt("Star4", tc.stored);
            List* list = nullptr;
            fx.Load([&](Scene& s) { list = BuildList<List>(s, 6, 6, 6, initially); });
            // For a stored 4 the wanted state is the starting one, so the same sign is expected on
            // in one round and off in the other.
            auto want = [&](bool v) { return tc.asSet ? initially : v; };
            EXPECT_EQ(list->star1Level[4]->activeSelf(), want(tc.one));
            EXPECT_EQ(list->star2Level[4]->activeSelf(), want(tc.two));
            EXPECT_EQ(list->star3Level[4]->activeSelf(), want(tc.three));
            // Levels without stored stars read 0 and show none.
            EXPECT_FALSE(list->star1Level[3]->activeSelf());
        }
    }
}

TEST(LevelListStarsTest, ParkingListFollowsTheStarTable) { CheckStars<LevelSelect>(); }
TEST(LevelListStarsTest, ParkourListFollowsTheStarTable) { CheckStars<ParkourEasyLevelSelect>(); }

// Arrays shorter than the level count are only indexed within their length.
TEST(LevelListStarsTest, ShortArraysAreIndexedWithinTheirLength) {
    // Eight levels are open and starred, but there are only 2 locks and 3 signs per star. A loop
    // that trusted the count of 8 would read past both arrays.
    test::SceneFixture fx;
    fx.engine.store.WriteInt("LevelNum", 8);
    for (int i = 0; i < 8; ++i) fx.engine.store.WriteInt("Star" + std::to_string(i), 3);
    LevelSelect* parking = nullptr;
    ParkourEasyLevelSelect* parkour = nullptr;
    fx.Load([&](Scene& s) {
        parking = BuildList<LevelSelect>(s, 2, 3, 8);
        parkour = BuildList<ParkourEasyLevelSelect>(s, 2, 3, 8);
    });
    // In the parking list lock 0 stays up at every count, so lock 1 is the one that shows the
    // count was applied.
    EXPECT_TRUE(parking->Locks[0]->activeSelf());
    EXPECT_FALSE(parking->Locks[1]->activeSelf());
    EXPECT_FALSE(parkour->Locks[1]->activeSelf());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(parking->star3Level[i]->activeSelf());
        EXPECT_TRUE(parkour->star3Level[i]->activeSelf());
    }
    // The longest array must still be filled to its end, although the locks ran out at 2 and the
    // signs at 3.
    EXPECT_EQ(parkour->bestTime[7]->text, "00:00");
}

// When stored is false neither key is written, so the list meets a course that has no time yet.
struct TimeCase {
    const char* name;
    bool stored;
    float minutes, seconds;
    const char* text;
};

// Seconds are cut and not rounded, so 59.999 reads "59" and 9.99 reads "09". Minutes keep their
// fraction. A value below ten gets a leading zero, which turns 1.5 into "01.5", while 1e30 and a
// NaN get none.
const TimeCase kTimeCases[] = {
    {"OneMinuteSevenPointNine", true, 1, 7.9f, "01:07"},
    {"TwelveFortyFive", true, 12, 45, "12:45"},
    {"Zero", true, 0, 0, "00:00"},
    {"NothingStored", false, 0, 0, "00:00"},
    {"NineAndNinePointNine", true, 9, 9.99f, "09:09"},
    {"TenAndTen", true, 10, 10, "10:10"},
    {"FractionalMinutes", true, 1.5f, 3, "01.5:03"},
    {"JustUnderAMinute", true, 0, 59.999f, "00:59"},
    // Values no finish writes still give a text, never an overflowing conversion.
    {"HugeSeconds", true, 0, 1e30f, "00:1e+30"},
    {"NotANumber", true, std::nanf(""), std::nanf(""), "nan:nan"},
};

class BestTimeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(BestTimeTest, ShowsMinutesAndWholeSeconds) {
    const TimeCase& tc = GetParam();
    test::SceneFixture fx;
    if (tc.stored) {
        // The digit in the key is the course index, so the time must appear in bestTime[2]. The
        // neighbour checked below has nothing stored and must keep the zero text.
        fx.engine.store.WriteFloat("Minutes2", tc.minutes);
        fx.engine.store.WriteFloat("Seconds2", tc.seconds);
    }
    ParkourEasyLevelSelect* list = nullptr;
    fx.Load([&](Scene& s) { list = BuildList<ParkourEasyLevelSelect>(s, 4, 4, 4); });
    EXPECT_EQ(list->bestTime[2]->text, tc.text);
    EXPECT_EQ(list->bestTime[1]->text, "00:00");
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Times, BestTimeTest, ::testing::ValuesIn(kTimeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Starting the chosen level: the overlay, the key, and the scene that follows.
struct StartCase {
    const char* name;
    bool parkour;
    // Read only when parkour is false; it then picks SelectLevelCityParking over SelectLevelNow.
    bool cityParking;
    bool inGarage;
    const char* key;
    // "Test" is the name of the fixture's own scene, so these rows expect the running scene to
    // start again.
    const char* scene;
};

// City parking started from the garage opens the same scene as plain parking and differs only in
// the key. Inside a level no row changes scene, whichever list is used.
const StartCase kStartCases[] = {
    {"ParkingFromGarage", false, false, true, "LevelID", "Day_Car_Parking"},
    {"CityParkingFromGarage", false, true, true, "LevelIDCITY", "Day_Car_Parking"},
    {"ParkourFromGarage", true, false, true, "ParkourEasyLevelID", "Day_Car"},
    {"ParkingInLevel", false, false, false, "LevelID", "Test"},
    {"CityParkingInLevel", false, true, false, "LevelIDCITY", "Test"},
    {"ParkourInLevel", true, false, false, "ParkourEasyLevelID", "Test"},
};

class LevelStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(LevelStartTest, StoresTheChoiceAndOpensTheLevelScene) {
    const StartCase& tc = GetParam();
    for (bool chosen : {true, false}) {
        SCOPED_TRACE(chosen ? "level 2 chosen" : "nothing chosen");
        test::SceneFixture fx;
        // Empty scenes are enough as targets, since only the name of the scene that follows is
        // checked.
        fx.engine.RegisterScene("Day_Car_Parking", [](Scene&) {});
        fx.engine.RegisterScene("Day_Car", [](Scene&) {});
        fx.engine.store.WriteInt("LevelNum", 5);
        // Counts the runs of the builder below, which tells a restart of "Test" from a scene that
        // was simply left running.
        int builds = 0;
        LevelListBase* list = nullptr;
        fx.Load([&](Scene& s) {
            ++builds;
            if (tc.parkour)
                list = BuildList<ParkourEasyLevelSelect>(s, 10, 10, 10);
            else
                list = BuildList<LevelSelect>(s, 20, 20, 20);
            list->inGarage = tc.inGarage;
        });
        // Exactly one of the two pointers is set, and the code below uses that to choose the list
        // to call.
        auto* parking = dynamic_cast<LevelSelect*>(list);
        auto* parkour = dynamic_cast<ParkourEasyLevelSelect*>(list);
        if (chosen) {
            // With a count of 5, both lists accept level 2 and refuse level 7.
            parking ? parking->SelectLevel(2) : parkour->SelectLevel(2);
            // A refused choice keeps the accepted one.
            parking ? parking->SelectLevel(7) : parkour->SelectLevel(7);
        }
        if (parkour)
            parkour->SelectLevelNow();
        else if (tc.cityParking)
            parking->SelectLevelCityParking();
        else
            parking->SelectLevelNow();
        // This has to be checked before the next frame: a start inside a level runs the builder
        // again, and list then points to a new list whose overlay is hidden.
        EXPECT_TRUE(list->loading->activeSelf());
        // The fallback of -1 separates a key that was never written from a stored 0. Starting with
        // nothing chosen still writes, and the value is 0.
        EXPECT_EQ(fx.engine.store.ReadInt(tc.key, -1), chosen ? 2 : 0);
        fx.Frames(1);
        EXPECT_EQ(fx.scene().name(), tc.scene);
        // From the garage the builder ran once, for the first load. Inside a level the restart
        // runs it a second time.
        EXPECT_EQ(builds, tc.inGarage ? 1 : 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, LevelStartTest, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bd
