/*
 * Drives a simulated car into a finish block and checks what the finish writes to the saved store
 * and shows on screen. Build loads a ground scene with the block and a hidden panel, then spawns
 * the car; DriveInAndOut makes one contact and ends it, so a test can repeat it. The tests seed
 * store keys first, set the finish's options before any contact and read the keys back afterwards.
 * They cover the plain finish, its stunt variant and the best time kept from a running clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/DrivingFixture.h"
#include "play/levels/CollisionItemFinish.h"
#include "play/levels/CollisionItemFinishStunts.h"
#include "play/levels/Timer.h"

namespace bd {
namespace {

// A finish block across the way 15 m ahead of the car.
struct FinishRun : test::DrivingFixture {
    // These stay null until Build has run. The base pointer lets tests reach the shared finish
    // members whichever finish type was built.
    LevelFinishItem* finish = nullptr;
    GameObject* panel = nullptr;
    PlayerVehicle* car = nullptr;

    template <typename Finish>
    Finish* Build() {
        // The loader lambda fills this by reference, so it is valid once LoadGround has returned.
        Finish* made = nullptr;
        LoadGround([&](Scene& s) {
            panel = s.CreateObject("SuccessPanel");
            // Hidden from the start, so finding it active later proves that the finish showed it.
            panel->SetActive(false);
            GameObject* block = s.CreateObject("Finish");
            block->transform.position = {0.f, 0.5f, 15.f};
            block->AddComponent<BoxCollider>()->size = {6.f, 1.f, 1.f};
            made = block->AddComponent<Finish>();
            made->SuccessPanel = panel;
        });
        finish = made;
        car = &Spawn(0, {0.f, 0.f, 0.f});
        return made;
    }
    // Rolls into the finish, stays against it for a second, then backs off.
    void DriveInAndOut() {
        // Each pass starts from the same pose, 4 m short of the block's centre and facing +z, so a
        // second call does not depend on where the first one ended. The 20 frames let the car
        // settle.
        car->Place({0.f, 0.f, 11.f}, glm::quat(1.f, 0.f, 0.f, 0.f));
        Frames(20);
        Drive(*car, 0.3f, 0.f, false, 2.f);
        Drive(*car, 0.f, 0.f, true, 1.f);
        // Backing off ends the contact. Without it a second pass would not begin a new one.
        Drive(*car, -0.8f, 0.f, false, 1.5f);
        Drive(*car, 0.f, 0.f, true, 1.f);
    }
    // The tests rely on a key that was not written reading as 0.
    std::int32_t Key(const std::string& k) { return engine.store.ReadInt(k); }
};

TEST(CollisionItemFinishTest, AFirstFinishOnAFreshStoreRecordsThePassedLevel) {
    FinishRun r;
    // The level id picks the star key, here Star4, while LevelNum is a plain count that goes from
    // 0 to 1.
    r.engine.store.WriteInt("LevelID", 4);
    r.Build<CollisionItemFinish>();
    r.DriveInAndOut();
    EXPECT_TRUE(r.panel->activeSelf());
    EXPECT_EQ(r.Key("LevelNum"), 1);
    EXPECT_EQ(r.Key("PassedLevels"), 1);
    EXPECT_EQ(r.Key("Star4"), 3);
    EXPECT_EQ(r.Key("LevelStuntsNum"), 0);
}

// Each new contact is a finish, replays included; staying against the block is one.
TEST(CollisionItemFinishTest, EachSeparateContactCountsAgain) {
    FinishRun r;
    // No LevelID is stored, so the stars go to Star0, where the earlier 1 becomes 3. LevelNum goes
    // 6, 7, 8 over the two contacts.
    r.engine.store.WriteInt("LevelNum", 6);
    r.engine.store.WriteInt("Star0", 1);
    r.Build<CollisionItemFinish>();
    r.DriveInAndOut();
    EXPECT_EQ(r.Key("LevelNum"), 7);
    r.DriveInAndOut();
    EXPECT_EQ(r.Key("LevelNum"), 8);
    EXPECT_EQ(r.Key("PassedLevels"), 2);
    EXPECT_EQ(r.Key("Star0"), 3);
}

TEST(CollisionItemFinishTest, IgnoresAllWhileCanCollidIsSetAndOthersThanTheCar) {
    FinishRun r;
    // A set CanCollid switches the finish off, contrary to how the name reads, so even a real
    // contact by the car must do nothing.
    r.Build<CollisionItemFinish>()->CanCollid = true;
    r.DriveInAndOut();
    GameObject* crate = r.scene().CreateObject("Crate");
    // With the flag cleared, the crate can be turned away only for not being the car.
    r.finish->CanCollid = false;
    r.finish->OnCollisionEnter(*crate);
    EXPECT_FALSE(r.panel->activeSelf());
    EXPECT_EQ(r.Key("LevelNum"), 0);
    EXPECT_EQ(r.Key("PassedLevels"), 0);
}

TEST(CollisionItemFinishTest, LevelsLocksStoresTheNextLockCount) {
    FinishRun r;
    r.Build<CollisionItemFinish>()->totalLevelLocks = 4;
    // Called directly, without a contact: 4 becomes 5 both in the field and under LevelNum, the
    // same key a plain finish counts up.
    r.finish->LevelsLocks();
    EXPECT_EQ(r.finish->totalLevelLocks, 5);
    EXPECT_EQ(r.Key("LevelNum"), 5);
}

TEST(CollisionItemFinishStuntsTest, CountsEveryStuntFinishAndOpensOnlyTheNewestWhenAsked) {
    struct Case {
        bool onlyNewest;
        int level, progress, progressAfter;
    };
    // With progress 3, a finish of level 1 still raises it to 4 unless onlyNewest is set. With it
    // set, level 1 leaves 3 alone, and level 3, equal to the progress, raises it to 4.
    for (Case tc : {Case{false, 1, 3, 4}, Case{true, 1, 3, 3}, Case{true, 3, 3, 4}}) {
        SCOPED_TRACE(tc.level);
        FinishRun r;
        r.engine.store.WriteInt("LevelStuntsID", tc.level);
        r.engine.store.WriteInt("StuntsLevelNum", tc.progress);
        auto* f = r.Build<CollisionItemFinishStunts>();
        // The keys are set after the scene has loaded, so the finish has to read them at the
        // contact and not at its start.
        f->levelKey = "LevelStuntsID";
        f->progressKey = "StuntsLevelNum";
        f->starKey = "StuntsStar";
        f->onlyNewest = tc.onlyNewest;
        r.DriveInAndOut();
        EXPECT_EQ(r.Key("StuntsLevelNum"), tc.progressAfter);
        EXPECT_EQ(r.Key("LevelStuntsNum"), 1);
        EXPECT_EQ(r.Key("StuntsStar" + std::to_string(tc.level)), 3);
        // The plain finish's keys must stay untouched by a stunt finish.
        EXPECT_EQ(r.Key("LevelNum"), 0);
        EXPECT_EQ(r.Key("Star" + std::to_string(tc.level)), 0);
    }
}

// A finish with a clock stops it and keeps the level's lowest time; a clock that never ran
// times nothing.
TEST(CollisionItemFinishTest, KeepsTheLowestTimeOfARunningClock) {
    struct Case {
        float storedMinutes, storedSeconds;
        bool clockRuns;
        bool replaced;
    };
    // A stored 0:00 means no time yet and is replaced, as is 1:30, which is slower than the run. A
    // stored 0:01 is faster and stays. In the last case the clock is inactive, so 0:00 must not be
    // replaced.
    for (Case tc : {Case{0, 0, true, true}, Case{1, 30, true, true}, Case{0, 1, true, false},
                    Case{0, 0, false, false}}) {
        SCOPED_TRACE(tc.storedSeconds);
        FinishRun r;
        r.engine.store.WriteFloat("ParkourMinutes0", tc.storedMinutes);
        r.engine.store.WriteFloat("ParkourSeconds0", tc.storedSeconds);
        auto* f = r.Build<CollisionItemFinish>();
        GameObject* clock = r.scene().CreateObject("Clock");
        // Set before the Timer is added, so in the last case the timer does not get to run at all.
        clock->SetActive(tc.clockRuns);
        auto* timer = clock->AddComponent<Timer>();
        f->timer = timer;
        f->bestMinutesKey = "ParkourMinutes";
        f->bestSecondsKey = "ParkourSeconds";
        // Starts from the spawn point 15 m away instead of the short run-up, so that the run takes
        // longer than the stored one second.
        r.Drive(*r.car, 0.6f, 0.f, false, 4.f);
        // Stops the test here if the block was not reached, since the times below would mean
        // nothing.
        ASSERT_TRUE(r.panel->activeSelf());
        const float at = timer->timecount;
        r.Frames(30);
        EXPECT_EQ(timer->timecount, at) << "the finish stops the clock";
        if (tc.replaced) {
            // The run stays under a minute, so the minutes are 0 and the seconds hold the whole
            // count.
            EXPECT_GT(at, 1.f);
            EXPECT_EQ(r.engine.store.ReadFloat("ParkourMinutes0"), 0.f);
            EXPECT_FLOAT_EQ(r.engine.store.ReadFloat("ParkourSeconds0"), at);
        } else {
            EXPECT_EQ(r.engine.store.ReadFloat("ParkourMinutes0"), tc.storedMinutes);
            EXPECT_EQ(r.engine.store.ReadFloat("ParkourSeconds0"), tc.storedSeconds);
        }
    }
}

}  // namespace
}  // namespace bd
