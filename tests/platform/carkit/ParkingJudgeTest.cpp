/*
 * Plays parking attempts from start to result and reads the outcome from texts, panels, sounds and
 * the saved store. JudgedYard stores the level and progress, builds the yard, connects the judge
 * to its read-outs and spawns the car; a test then makes hits, places the car and lets time pass.
 * Hits call an item's collision handler directly, while the bay is entered by moving the car and
 * running frames. An attempt ends either judged or failed, and the judge takes nothing more after
 * that, so each case in a loop builds a new yard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/SoundSource.h"
#include "platform/carkit/ParkingJudge.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/DrivingFixture.h"
#include "play/levels/ParkingRules.h"

namespace bd {
namespace {

// A bay 20 m ahead of the car, an obstacle and a parked car beside the way, and the judge of
// the level with its read-outs and panels, judging level `level` by the game's parking rules.
struct JudgedYard : test::DrivingFixture {
    ParkingJudge* judge = nullptr;
    GameObject* bay = nullptr;
    ParkingHitItem* cone = nullptr;
    ParkingHitItem* parked = nullptr;
    Text *hits = nullptr, *hold = nullptr, *clock = nullptr;
    Text *award = nullptr, *best = nullptr, *current = nullptr, *reason = nullptr;
    GameObject *success = nullptr, *failed = nullptr, *controls = nullptr;
    std::vector<GameObject*> stars;
    PlayerVehicle* car = nullptr;
    std::shared_ptr<Material> shared;

    // `level` is the one being played, `progress` the newest one open. They are separate so that a
    // test can replay an old level.
    explicit JudgedYard(int level = 0, int progress = 0) {
        // Both have to be in the store before the scene loads, so that they are there when the
        // judge starts.
        engine.store.WriteInt("LevelID", level);
        engine.store.WriteInt("LevelNum", progress);
        LoadGround([this](Scene& s) {
            bay = s.CreateObject("Bay");
            bay->transform.position = {0.f, 0.f, 20.f};
            auto* box = bay->AddComponent<BoxCollider>();
            box->isTrigger = true;
            // With the bay at z = 20 this covers x from -1.4 to 1.4 and z from 17.25 to 22.75, the
            // numbers behind the places used by Park, Leave and the half-in test.
            box->size = {2.8f, 2.f, 5.5f};
            box->center = {0.f, 1.f, 0.f};
            // Bays of a kind share a material; the judge paints a copy of its own.
            shared = MakeMaterial("Bay", {0.95f, 0.85f, 0.2f, 1.f});
            bay->AddComponent<MeshRenderer>(
                std::make_shared<const MeshData>(MakeBox({2.8f, 0.02f, 5.5f})), shared);
            auto text = [&s](const char* name) {
                return s.CreateObject(name)->AddComponent<Text>();
            };
            hits = text("Hits");
            hold = text("Hold");
            clock = text("Clock");
            award = text("Award");
            best = text("Best");
            current = text("Current");
            reason = text("Reason");
            success = s.CreateObject("Success");
            failed = s.CreateObject("Failed");
            // Both panels start hidden, so a visible one later is the judge's doing.
            success->SetActive(false);
            failed->SetActive(false);
            for (int k = 0; k < 3; ++k) stars.push_back(s.CreateObject("Star"));
            controls = s.CreateObject("DrivingControls");

            GameObject* manager = s.CreateObject("Manager");
            manager->tag = "Manager";
            manager->AddComponent<SoundSource>();
            judge = manager->AddComponent<ParkingJudge>();
            // The game's own rules, but with awards fixed here so that the sums expected below
            // don't depend on the game's. The hit count picks the award: 160 for none, 105 for
            // one, 55 for two, 0 for three.
            judge->settings = ParkingLevelJudging();
            judge->settings.awards = {160, 105, 55, 0};
            judge->bay = bay;
            judge->hitCountText = hits;
            judge->holdCountdownText = hold;
            judge->timeText = clock;
            judge->successPanel = success;
            judge->failedPanel = failed;
            judge->stars = stars;
            judge->awardText = award;
            judge->bestTimeText = best;
            judge->currentTimeText = current;
            judge->failReasonText = reason;
            judge->drivingControlsName = "DrivingControls";
            // The items come after the judge because Item hands them the `judge` pointer, which is
            // still null before that.
            cone = Item(s, "Cone", {6.f, 0.5f, 5.f}, ParkingHitItem::Kind::Obstacle);
            parked = Item(s, "ParkedCar", {-6.f, 0.5f, 5.f}, ParkingHitItem::Kind::ParkedCar);
        });
        car = &Spawn(0, {0.f, 0.f, 0.f});
    }

    ParkingHitItem* Item(Scene& s, const char* name, glm::vec3 at, ParkingHitItem::Kind kind) {
        GameObject* o = s.CreateObject(name);
        o->transform.position = at;
        o->AddComponent<BoxCollider>();
        auto* item = o->AddComponent<ParkingHitItem>();
        item->kind = kind;
        item->judge = judge;
        return item;
    }
    // Calls the handler with the car's object, as a contact would. The car needn't move, so a test
    // controls exactly how many hits there are and when.
    void Hit(ParkingHitItem* item) { item->OnCollisionEnter(car->gameObject()); }
    void Park() {
        // The quaternion takes w first, so this is no rotation: the car stands lengthwise in the
        // middle of the bay. The frame that follows lets the judge notice.
        car->Place({0.f, 0.f, 20.f}, glm::quat(1.f, 0.f, 0.f, 0.f));
        Frames(1);
    }
    void Leave() {
        car->Place({0.f, 0.f, 5.f}, glm::quat(1.f, 0.f, 0.f, 0.f));
        Frames(1);
    }
    // Rounds to the nearest frame. Without the half, a quotient such as 185.9999 would be cut to
    // 185 and the wait would be a frame short.
    void Seconds(double s) { Frames(static_cast<int>(s / kDt + 0.5)); }
    std::int32_t Key(const std::string& k) { return engine.store.ReadInt(k); }
    std::string LastSound() {
        return judge->gameObject().GetComponent<SoundSource>()->lastOneShot();
    }
    int ShownStars() {
        int n = 0;
        // activeSelf adds 1 for a visible star and 0 for a hidden one.
        for (GameObject* s : stars) n += s->activeSelf();
        return n;
    }
};

TEST(ParkingJudgeTest, TheResultFollowsTheHitCount) {
    struct Case {
        int obstacleHits, parkedHits;
        int stars;  // 0: none written
        int award;
        const char* sound;
    };
    // Three parked-car hits still count as a pass: the success panel opens and TotalPassed goes
    // up, but there are no stars, no award, and the sound is "failure".
    for (Case tc : {Case{0, 0, 3, 160, "success"}, Case{1, 0, 2, 105, "success"},
                    Case{1, 1, 1, 55, "success"}, Case{0, 3, 0, 0, "failure"}}) {
        const int hitCount = tc.obstacleHits + tc.parkedHits;
        SCOPED_TRACE(hitCount);
        JudgedYard y;
        // Hits on different items, or on one item once its quiet time is over.
        for (int i = 0; i < tc.obstacleHits; ++i) y.Hit(y.cone);
        // No case hits the cone twice, so only the parked car needs the wait: 3.1 seconds outlast
        // its quiet time, and the next hit on it counts.
        for (int i = 0; i < tc.parkedHits; ++i) {
            y.Hit(y.parked);
            y.Seconds(3.1);
        }
        EXPECT_EQ(y.hits->text, std::to_string(hitCount));
        EXPECT_EQ(y.Key("TotalCollisions"), hitCount);
        ASSERT_FALSE(y.judge->stopped());
        y.Park();
        EXPECT_EQ(y.judge->markerColor(), "green");
        // Long enough for the countdown to run out; the judgement falls between 3.5 and about 4
        // seconds after entering.
        y.Seconds(4.0);
        ASSERT_TRUE(y.judge->judged);
        EXPECT_EQ(y.Key("Star0"), tc.stars);
        EXPECT_EQ(y.Key("Coins"), tc.award);
        EXPECT_EQ(y.Key("LevelXP"), tc.award);
        EXPECT_EQ(y.award->text, "Awarded Coins : " + std::to_string(tc.award));
        EXPECT_EQ(y.ShownStars(), tc.stars);
        EXPECT_EQ(y.LastSound(), tc.sound);
        EXPECT_EQ(y.Key("TotalPassed"), 1);
        EXPECT_TRUE(y.success->activeSelf());
        EXPECT_FALSE(y.failed->activeSelf());
        EXPECT_FALSE(y.hold->gameObject().activeSelf());
        EXPECT_FALSE(y.controls->activeSelf());
        EXPECT_FALSE(y.car->canDrive);
        // Judged once: nothing counts any more.
        y.Hit(y.cone);
        // The car is still in the bay for longer than a whole hold, so a second judgement would
        // show in TotalPassed.
        y.Seconds(5.0);
        EXPECT_EQ(y.Key("TotalCollisions"), hitCount);
        EXPECT_EQ(y.Key("TotalPassed"), 1);
    }
}

TEST(ParkingJudgeTest, TheThirdObstacleHitOrTheFourthParkedCarHitFails) {
    struct Case {
        const char* name;
        std::vector<ParkingHitItem::Kind> hits;
        // Failing on a parked car also takes away the controls and stops the car; failing on an
        // obstacle leaves both as they were.
        bool stopsDriving;
    };
    using K = ParkingHitItem::Kind;
    // Both kinds add to one count, and the kind of the latest hit decides the limit. Two parked
    // cars and an obstacle make three with an obstacle last, which fails; three parked cars would
    // still pass, as the test above shows.
    for (const Case& tc : {Case{"three obstacles", {K::Obstacle, K::Obstacle, K::Obstacle}, false},
                           Case{"two parked cars, then an obstacle",
                                {K::ParkedCar, K::ParkedCar, K::Obstacle},
                                false},
                           Case{"four parked cars",
                                {K::ParkedCar, K::ParkedCar, K::ParkedCar, K::ParkedCar},
                                true}}) {
        SCOPED_TRACE(tc.name);
        JudgedYard y;
        for (std::size_t i = 0; i < tc.hits.size(); ++i) {
            // Asked before each hit, so the failure has to come from the last one and not sooner.
            EXPECT_FALSE(y.judge->failed) << "hit " << i;
            y.Hit(tc.hits[i] == K::Obstacle ? y.cone : y.parked);
            y.Seconds(3.1);
        }
        EXPECT_TRUE(y.judge->failed);
        EXPECT_TRUE(y.failed->activeSelf());
        EXPECT_EQ(y.reason->text, "Too many hits");
        EXPECT_EQ(y.Key("TotalFailed"), 1);
        // The hit that fails the level is counted as well.
        EXPECT_EQ(y.Key("TotalCollisions"), static_cast<int>(tc.hits.size()));
        EXPECT_EQ(y.LastSound(), "alarm");
        EXPECT_EQ(y.controls->activeSelf(), !tc.stopsDriving);
        EXPECT_EQ(y.car->canDrive, !tc.stopsDriving);
        // Judging has stopped: the bay no longer counts.
        y.Park();
        y.Seconds(5.0);
        EXPECT_FALSE(y.judge->judged);
        EXPECT_EQ(y.Key("TotalPassed"), 0);
    }
}

TEST(ParkingJudgeTest, AnItemIgnoresTheCarForThreeSecondsAfterAHit) {
    JudgedYard y;
    y.Hit(y.cone);
    y.Seconds(2.9);
    y.Hit(y.cone);
    EXPECT_EQ(y.judge->hitCount, 1);
    y.Hit(y.parked);  // another item counts at once
    EXPECT_EQ(y.judge->hitCount, 2);
    // 2.9 + 0.2 = 3.1 seconds after the hit that counted. The ignored hit at 2.9 must not have
    // started the quiet time again, or the cone would still be ignoring the car.
    y.Seconds(0.2);
    y.Hit(y.cone);
    EXPECT_EQ(y.judge->hitCount, 3);
    // Only the car counts.
    GameObject* other = y.scene().CreateObject("Crate");
    y.Seconds(3.1);
    y.parked->OnCollisionEnter(*other);
    EXPECT_EQ(y.judge->hitCount, 3);
}

TEST(ParkingJudgeTest, LeavingTheBayBeforeTheHoldEndsStartsItAgain) {
    JudgedYard y;
    EXPECT_EQ(y.hold->text, "3");
    EXPECT_EQ(y.judge->markerColor(), "white");
    y.Park();
    EXPECT_EQ(y.judge->markerColor(), "green");
    EXPECT_EQ(y.shared->color, glm::vec4(0.95f, 0.85f, 0.2f, 1.f)) << "other bays keep theirs";
    y.Seconds(1.5);
    // The text shows the seconds still to go, and drops from 3 through 2 and 1 to 0 before the
    // judgement.
    EXPECT_EQ(y.hold->text, "2");
    y.Seconds(1.5);
    EXPECT_EQ(y.hold->text, "1");
    y.Leave();
    EXPECT_EQ(y.hold->text, "3");
    EXPECT_EQ(y.judge->markerColor(), "white");
    y.Park();
    // With the three seconds before leaving, the car has now been in the bay for 6.5 in all. A
    // hold that merely paused would have ended by now.
    y.Seconds(3.5);
    EXPECT_EQ(y.hold->text, "0");
    EXPECT_FALSE(y.judge->judged) << "the hold counts again from the new entry";
    // 3.5 + 0.6 = 4.1 seconds since the new entry, just past the end of the hold.
    y.Seconds(0.6);
    EXPECT_TRUE(y.judge->judged);
}

TEST(ParkingJudgeTest, ACarHalfInTheBayDoesNotHold) {
    JudgedYard y;
    // The bay's edge is at x = 1.4, so even the car's centre line lies outside, though part of the
    // car is still over the bay.
    y.car->Place({1.6f, 0.f, 20.f}, glm::quat(1.f, 0.f, 0.f, 0.f));  // one side's wheels out
    // Longer than a full hold, so a countdown wrongly started would have ended in a judgement.
    y.Seconds(5.0);
    EXPECT_FALSE(y.judge->inBay);
    EXPECT_FALSE(y.judge->judged);
    y.car->Place({0.f, 0.f, 20.f}, EulerDegrees(0.f, 90.f, 0.f));  // across the bay
    y.Seconds(1.0);
    EXPECT_FALSE(y.judge->inBay);
}

TEST(ParkingJudgeTest, TheTimeLimitRunsDownToAFailure) {
    JudgedYard y;
    EXPECT_EQ(y.clock->text, "00:58");
    // The clock's fields are set directly, which spares the test a minute of frames.
    y.judge->minutes = 1;
    y.judge->seconds = 0.5f;
    y.Frames(1);
    // One minute and just under half a second: the fraction is cut off, not rounded up.
    EXPECT_EQ(y.clock->text, "01:00");
    y.Seconds(1.0);
    // Seconds ran below zero and took 60 from the minute: 1:00.5 less one second is 0:59.5.
    EXPECT_EQ(y.clock->text, "00:59");
    y.judge->minutes = 0;
    y.judge->seconds = 0.5f;
    // The car enters with half a second left, far less than the hold needs. The limit goes on
    // running in the bay and wins.
    y.Park();
    y.Seconds(0.6);
    EXPECT_TRUE(y.judge->failed);
    EXPECT_FALSE(y.judge->judged);
    EXPECT_EQ(y.clock->text, "00:00");
    EXPECT_EQ(y.reason->text, "Time is up");
    EXPECT_EQ(y.LastSound(), "failure");
    EXPECT_EQ(y.Key("TotalFailed"), 1);
    EXPECT_TRUE(y.failed->activeSelf());
    EXPECT_FALSE(y.hold->gameObject().activeSelf());
    EXPECT_FALSE(y.controls->activeSelf());
    EXPECT_FALSE(y.car->canDrive);
    // The car stands in the bay for longer than a hold, yet the attempt is neither failed a second
    // time nor passed.
    y.Seconds(5.0);
    EXPECT_EQ(y.Key("TotalFailed"), 1);
    EXPECT_EQ(y.Key("TotalPassed"), 0);
}

TEST(ParkingJudgeTest, TheBestTimeIsTheMostTimeLeftAndIsKeptOnlyWhenBetter) {
    struct Case {
        // The stored best is time left, so more is better, and 0:00 is beaten by a run that ends
        // with time to spare.
        float storedMinutes, storedSeconds;
        bool replaced;
    };
    // The run below ends with 0 minutes and about 54 seconds left.
    for (Case tc :
         {Case{0, 0, true}, Case{0, 30.5f, true}, Case{0, 56, false}, Case{1, 2, false}}) {
        SCOPED_TRACE(tc.storedSeconds);
        // Level 4 is played, so the keys below end in 4.
        JudgedYard y(4, 9);
        // Written after the yard has loaded, so the judge has to read the old best when it judges
        // and not when it starts.
        y.engine.store.WriteFloat("Minutes4", tc.storedMinutes);
        y.engine.store.WriteFloat("Seconds4", tc.storedSeconds);
        y.Park();
        y.Seconds(4.0);
        ASSERT_TRUE(y.judge->judged);
        const float left = y.judge->seconds;
        EXPECT_NEAR(left, 54.45f, 0.15f);
        EXPECT_EQ(y.current->text, "CurrentTime : 00:54");
        if (tc.replaced) {
            EXPECT_EQ(y.engine.store.ReadFloat("Minutes4"), 0.f);
            // Equal to the last bit: the seconds are stored unrounded, and only the text cuts them
            // to whole ones.
            EXPECT_EQ(y.engine.store.ReadFloat("Seconds4"), left);
            EXPECT_EQ(y.best->text, "Best Time : 00:54");
        } else {
            EXPECT_EQ(y.engine.store.ReadFloat("Minutes4"), tc.storedMinutes);
            EXPECT_EQ(y.engine.store.ReadFloat("Seconds4"), tc.storedSeconds);
            EXPECT_EQ(y.best->text,
                      tc.storedMinutes == 1 ? "Best Time : 01:02" : "Best Time : 00:56");
        }
    }
}

// Passing the newest open level opens the next; replaying an older one opens nothing.
TEST(ParkingJudgeTest, OnlyPassingTheNewestOpenLevelOpensTheNext) {
    struct Case {
        int level, progress;
        int progressAfter;
    };
    // Level equal to progress opens the next one. Level 1 at progress 3 is a replay, and level 5
    // at progress 3 lies beyond the newest open one; neither moves progress.
    for (Case tc : {Case{0, 0, 1}, Case{3, 3, 4}, Case{1, 3, 3}, Case{5, 3, 3}}) {
        SCOPED_TRACE(tc.level);
        JudgedYard y(tc.level, tc.progress);
        // Starts above zero, so that adding to the count can be told from overwriting it.
        y.engine.store.WriteInt("PassedLevels", 7);
        y.Park();
        y.Seconds(4.0);
        ASSERT_TRUE(y.judge->judged);
        EXPECT_EQ(y.Key("LevelNum"), tc.progressAfter);
        // Grows just when progress does: 7 + 1 - 0 = 8 in the first case, 7 + 3 - 3 = 7 for the
        // replay.
        EXPECT_EQ(y.Key("PassedLevels"), 7 + tc.progressAfter - tc.progress);
        EXPECT_EQ(y.Key("Star" + std::to_string(tc.level)), 3);
        // Counts every pass, replays included, unlike PassedLevels.
        EXPECT_EQ(y.Key("TotalPassed"), 1);
    }
}

TEST(ParkingJudgeTest, AwardsGoThroughTheWalletWhenThereIsOne) {
    JudgedYard y;
    std::vector<std::int32_t> paid;
    // Once set, this takes the award in place of the judge's own write to Coins. Here it only
    // notes the amount, so Coins stays at 0.
    y.judge->payAward = [&](std::int32_t a) {
        paid.push_back(a);
        return true;
    };
    y.Park();
    y.Seconds(4.0);
    EXPECT_EQ(paid, std::vector<std::int32_t>{160});
    EXPECT_EQ(y.Key("Coins"), 0) << "the wallet stores its own amount";
    // The experience doesn't go through the wallet; the judge still stores it itself.
    EXPECT_EQ(y.Key("LevelXP"), 160);
}

}  // namespace
}  // namespace bd
