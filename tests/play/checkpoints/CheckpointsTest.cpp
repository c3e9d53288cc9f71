/*
 * Drives cars through gates by calling the trigger handlers and checks lap progress, time limits
 * and the order in which gates show. Three fixtures cover three mechanisms: courses that share
 * numbered gates but keep separate records, a countdown that takes the controls from the player's
 * car, and a manager that shows gates one after another. Much of what is checked goes through the
 * engine log, so two fixtures keep a mark in it and read just the lines added since the last look.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/CarTemplates.h"
#include "platform/carkit/CheckpointGate.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleLayer.h"
#include "play/checkpoints/CarCheckpointController.h"
#include "play/checkpoints/CheckpointBase.h"
#include "play/checkpoints/CheckpointList.h"
#include "play/checkpoints/CheckpointManager.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

// Courses over one set of gates, each with its own progress record; a car of the vehicle
// package (not the player's) and a plain object to drive through them.
struct LapCourses {
    test::SceneFixture fx;
    std::vector<CheckpointBase*> gates;
    std::vector<CheckpointList*> courses;
    std::vector<CarCheckpointController*> records;
    GameObject* car = nullptr;
    GameObject* plain = nullptr;

    explicit LapCourses(int gateCount, int courseCount = 1, int maxLaps = 1) {
        // The templates must be registered before the car is created from one by name further
        // down.
        RegisterCarTemplates(fx.engine);
        fx.Load([&](Scene& s) {
            for (int k = 0; k < gateCount; ++k) {
                auto* g =
                    s.CreateObject("Gate" + std::to_string(k))->AddComponent<CheckpointBase>();
                g->CheckpointIndex = k;
                gates.push_back(g);
            }
            for (int c = 0; c < courseCount; ++c) {
                auto* course =
                    s.CreateObject("Course" + std::to_string(c))->AddComponent<CheckpointList>();
                auto* record = s.CreateObject("Record")->AddComponent<CarCheckpointController>();
                record->AllotedTime = 100.f;
                // All courses get the same gate list, so a single pass can be heard by several of
                // them while progress stays in each one's own record.
                course->Checkpoints = gates;
                course->MaxLaps = maxLaps;
                course->CarCheckpoint = record;
                courses.push_back(course);
                records.push_back(record);
            }
            plain = s.CreateObject("Traffic");
        });
        car = fx.engine.Instantiate(fx.scene(), "3_Car", {0, 0, 0}, glm::quat(1, 0, 0, 0));
        // Taking the tag away means a pass that counts cannot have counted because of the tag.
        car->tag = "Untagged";
    }
    // Calls the handler directly, so the outcome does not depend on physics or on where the car
    // stands.
    void Pass(int gate) { gates[static_cast<std::size_t>(gate)]->OnTriggerEnter(*car); }
    bool Logged(const std::string& line) {
        bool seen = false;
        // Reading also moves the mark forward, so a line is found once: a second call sees only
        // what was logged after the first. The loop goes on after a match because all new lines
        // are used up in any case.
        for (const std::string& l : fx.engine.log.Since(mark_, &mark_)) seen = seen || l == line;
        return seen;
    }
    std::uint64_t mark_ = 0;
};

TEST(CheckpointListTest, AGateOutOfTurnIsLoggedAndChangesNothing) {
    LapCourses c(3);
    c.Pass(0);
    // Called for its side effect: it skips what the pass through gate 0 may have logged, so the
    // next look covers gate 2 alone.
    c.Logged("");
    // After gate 0 the record expects gate 1. Gate 2 must leave the checkpoint at 1 and the lap at
    // 0, so the driver can go back and carry on.
    c.Pass(2);
    EXPECT_TRUE(c.Logged("it's wrong Checkpoint return back"));
    EXPECT_EQ(c.records[0]->CurrentCheckpoint, 1);
    EXPECT_EQ(c.records[0]->CurrentLap, 0);
}

TEST(CheckpointListTest, AThreeGateCourseOfOneLapIsWonOnGateZeroAfterTheSecondRound) {
    LapCourses c(3);
    // Two full rounds bring the lap count to 2, above the one lap asked for, yet nothing is won.
    // The win comes with the next pass through gate 0, the seventh pass in all.
    const int route[] = {0, 1, 2, 0, 1, 2};
    for (int gate : route) {
        c.Pass(gate);
        EXPECT_FALSE(c.Logged("Win")) << "won early at gate " << gate;
    }
    EXPECT_EQ(c.records[0]->CurrentLap, 2);
    EXPECT_FALSE(c.courses[0]->Won());
    c.Pass(0);
    EXPECT_TRUE(c.Logged("Win"));
    EXPECT_TRUE(c.courses[0]->Won());
}

TEST(CheckpointBaseTest, AnyCarOfTheVehiclePackageCountsAndNothingElse) {
    LapCourses c(3);
    EXPECT_NE(c.car->tag, "Player");
    c.gates[0]->OnTriggerEnter(*c.plain);
    EXPECT_EQ(c.records[0]->CurrentCheckpoint, 0);
    c.Pass(0);
    EXPECT_EQ(c.records[0]->CurrentCheckpoint, 1);
}

TEST(CheckpointBaseTest, EveryShownCourseHearsEveryGateAndAHiddenOneNone) {
    LapCourses c(3, 3);
    c.courses[2]->gameObject().SetActive(false);
    c.Pass(0);
    c.Pass(1);
    EXPECT_EQ(c.records[0]->CurrentCheckpoint, 2);
    EXPECT_EQ(c.records[1]->CurrentCheckpoint, 2);
    EXPECT_EQ(c.records[2]->CurrentCheckpoint, 0);
    // Shown again after missing gates 0 and 1, this course still expects gate 0, so gate 2 leaves
    // it at 0. For the first course the same pass closes the round and makes its lap 1.
    c.courses[2]->gameObject().SetActive(true);
    c.Pass(2);
    EXPECT_EQ(c.records[2]->CurrentCheckpoint, 0);  // gate 2 out of turn for it
    EXPECT_EQ(c.records[0]->CurrentLap, 1);
}

TEST(CheckpointBaseTest, WithNoCourseShownAPassDoesNothing) {
    LapCourses c(2);
    c.courses[0]->gameObject().SetActive(false);
    // Even the complaint about a wrong gate must be missing, as it is a course that writes it.
    c.Pass(0);
    EXPECT_EQ(c.records[0]->CurrentCheckpoint, 0);
    EXPECT_FALSE(c.Logged("it's wrong Checkpoint return back"));
}

struct Countdown {
    test::SceneFixture fx;
    CarCheckpointController* record = nullptr;
    PlayerVehicle* car = nullptr;

    explicit Countdown(float seconds) {
        RegisterCarTemplates(fx.engine);
        // A named scene is registered and loaded here because the player's car is spawned with the
        // record, and the car can be looked up only after the frame that makes the switch.
        fx.engine.RegisterScene("Race", [&](Scene& s) {
            SpawnPlayerVehicle(s, "0_Car", {0, 0, 0}, glm::quat(1, 0, 0, 0));
            record = s.CreateObject("Record")->AddComponent<CarCheckpointController>();
            record->AllotedTime = seconds;
        });
        fx.engine.LoadScene("Race");
        fx.Frames(1);  // the switch
        car = ActivePlayerVehicle(fx.scene());
    }
    int Loses() {
        int n = 0;
        // Adds one for each matching line, as a true comparison counts as 1. The call uses the
        // lines up, so it returns the losses since the previous call, not a total.
        for (const std::string& l : fx.engine.log.Since(mark_, &mark_)) n += l == "You Lose";
        return n;
    }
    std::uint64_t mark_ = 0;
};

TEST(CarCheckpointControllerTest, ACourseStartedAtZeroSecondsLosesOnItsFirstFrame) {
    Countdown c(0.f);
    c.fx.Frames(1);
    EXPECT_TRUE(c.record->IsLose);
    EXPECT_EQ(c.Loses(), 1);
    EXPECT_FALSE(c.car->canDrive);
    c.fx.Frames(3);
    EXPECT_EQ(c.Loses(), 3) << "the line repeats every frame while the time is up";
}

TEST(CarCheckpointControllerTest, AddTimeGivesThirtySecondsAndTheControlBackAndRunsOn) {
    Countdown c(1.f);
    // One second is 60 frames; the extra one takes the countdown past its end.
    c.fx.Frames(61);
    ASSERT_TRUE(c.record->IsLose);
    c.record->AddTime();
    EXPECT_TRUE(c.car->canDrive);
    EXPECT_FALSE(c.record->IsLose);
    // The result is dropped on purpose: it moves the mark past the lines of the first loss, so the
    // next count starts from nothing.
    c.Loses();
    // 29 of the 30 added seconds leave about one, hence no loss and less than 2 on the clock. The
    // 90 frames after that are 1.5 s and run it out again.
    c.fx.Frames(60 * 29);
    EXPECT_EQ(c.Loses(), 0);
    EXPECT_LT(c.record->AllotedTime, 2.f);
    c.fx.Frames(90);
    EXPECT_TRUE(c.record->IsLose);
    EXPECT_GT(c.Loses(), 0);
    EXPECT_FALSE(c.car->canDrive);
}

struct Sequence {
    test::SceneFixture fx;
    CheckpointManager* manager = nullptr;
    std::vector<GameObject*> gates;
    GameObject* player = nullptr;

    explicit Sequence(int count) {
        fx.Load([&](Scene& s) {
            manager = s.CreateObject("Course")->AddComponent<CheckpointManager>();
            for (int k = 0; k < count; ++k) {
                // The gates are children of the manager's object, and passing one through its own
                // handler is enough to move the sequence on.
                GameObject* g = s.CreateObject("Gate" + std::to_string(k), &manager->gameObject());
                g->AddComponent<CheckpointGate>()->triggerTag = "Player";
                manager->checkpoints.push_back(g);
                gates.push_back(g);
            }
            player = s.CreateObject("Car");
            player->tag = "Player";
        });
    }
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        // Reads each gate's own switch, so the list tells what was set on the gates themselves and
        // not on their parent.
        for (GameObject* g : gates) out.push_back(g->activeSelf());
        return out;
    }
};

TEST(CheckpointManagerTest, GatesShowOneAtATimeAndNoneAfterTheLast) {
    Sequence seq(3);
    EXPECT_EQ(seq.Shown(), (std::vector<bool>{true, false, false}));
    seq.gates[0]->GetComponent<CheckpointGate>()->OnTriggerEnter(*seq.player);
    EXPECT_EQ(seq.Shown(), (std::vector<bool>{false, true, false}));
    // The gate's handler made the count 1; these two direct calls make it 3, one past the last
    // index of three gates, which is the finished state.
    seq.manager->NextCheckpoint();
    seq.manager->NextCheckpoint();
    EXPECT_EQ(seq.Shown(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(seq.manager->finished());
    seq.manager->NextCheckpoint();
    // The count goes on past the end, from 3 to 4, so it must not be used as a gate index without
    // a range check. No gate comes back for it.
    EXPECT_EQ(seq.manager->currentCheckpoint, 4);
    EXPECT_EQ(seq.Shown(), (std::vector<bool>{false, false, false}));
}

TEST(CheckpointManagerTest, OnlyThePlayersCarPassesAKitGate) {
    Sequence seq(2);
    GameObject* other = seq.fx.scene().CreateObject("Other");
    other->tag = "Traffic";
    seq.gates[0]->GetComponent<CheckpointGate>()->OnTriggerEnter(*other);
    EXPECT_EQ(seq.manager->currentCheckpoint, 0);
    EXPECT_TRUE(seq.gates[0]->activeSelf());
}

}  // namespace
}  // namespace bd
