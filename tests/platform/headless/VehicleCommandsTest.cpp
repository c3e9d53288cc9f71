/*
 * Runs script lines against a small driving scene and compares the printed answers, the exception
 * texts and the contact hooks that fired. The fixture registers two scenes and the vehicle
 * commands on one runner; tests then feed it whole scripts through Lines or a single failing line
 * through ErrorOf, and read the hook log through Calls. Engine state carries over between those
 * calls within a test, so a script that needs the car first loads a scene with a spawner.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "content/CarTemplates.h"
#include "garage/CarSpawner.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/headless/VehicleCommands.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ContactCounter.h"

namespace bd {
namespace {

using test::ContactCounter;

// A yard with a trigger bay, a crate and a collider-less sign; the car "CarID" is spawned at
// the origin heading +Z.
struct DrivingScript : ::testing::Test {
    Engine engine;
    std::ostringstream out;
    // Built from the two members above, so it has to stay below them: members are constructed in
    // declaration order.
    ScriptRunner runner{engine, out};

    void SetUp() override {
        RegisterCarTemplates(engine);
        // Captures nothing and is copied into both scene builders below, because those are kept by
        // the engine and run on a later load, after SetUp has returned.
        auto yard = [](Scene& s, bool withCar) {
            GameObject* g = s.CreateObject("Ground");
            g->transform.position = {0.f, -0.5f, 0.f};
            g->AddComponent<BoxCollider>()->size = {400.f, 1.f, 400.f};
            GameObject* bay = s.CreateObject("Bay");
            // With the size below, the bay covers x -1.5 to 1.5, y 0 to 2 and z 17 to 23, straight
            // ahead of the spawned car.
            bay->transform.position = {0.f, 1.f, 20.f};
            auto* trigger = bay->AddComponent<BoxCollider>();
            trigger->isTrigger = true;
            trigger->size = {3.f, 2.f, 6.f};
            bay->AddComponent<ContactCounter>();
            GameObject* crate = s.CreateObject("Crate");
            crate->transform.position = {15.f, 0.5f, 10.f};
            crate->AddComponent<BoxCollider>();
            crate->AddComponent<ContactCounter>();
            s.CreateObject("Sign");
            if (withCar) s.CreateObject("Spawn")->AddComponent<CarSpawner>();
        };
        engine.RegisterScene("Yard", [yard](Scene& s) { yard(s, true); });
        engine.RegisterScene("EmptyYard", [yard](Scene& s) { yard(s, false); });
        AddVehicleCommands(runner, engine);
    }
    // Clears the stream first, so the result holds what this script printed and nothing from
    // earlier calls. A failing script marks the test as failed but still returns the output
    // collected up to then.
    std::string Lines(const std::string& script) {
        out.str("");
        std::istringstream in(script);
        std::string error;
        EXPECT_TRUE(runner.Run(in, &error)) << error;
        return out.str();
    }
    // Runs the line directly instead of through Run, so the exception reaches this function and
    // its bare text can be compared. "no error" stands for a line that threw nothing, and some
    // tests expect exactly that.
    std::string ErrorOf(const std::string& line) {
        try {
            runner.RunLine(line);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    }
    // The object must exist in the active scene and carry a ContactCounter. The reference points
    // into that component, so read it before another scene is loaded.
    const std::vector<std::string>& Calls(const std::string& object) {
        return engine.activeScene()->Find(object)->GetComponent<ContactCounter>()->calls;
    }
};

TEST_F(DrivingScript, QueriesReadThePlayerCar) {
    // Four answers come back from five player lines: "player speed 40" sets the speed and prints
    // nothing, so the last "true" belongs to the check above 39.9.
    EXPECT_EQ(Lines("store set CarID int 6\nload Yard\nframes 30\nplayer engine\nplayer preset\n"
                    "player speed above 1\nplayer speed 40\nplayer speed above 39.9\n"),
              "true\n0\nfalse\ntrue\n");
    const std::string position = Lines("player position\n");
    float x = 1, y = 1, z = 1;
    ASSERT_EQ(std::sscanf(position.c_str(), "%f %f %f", &x, &y, &z), 3) << position;
    EXPECT_NEAR(x, 0.f, 0.2f);
    EXPECT_NEAR(y, 0.f, 0.1f);
}

TEST_F(DrivingScript, APlayerValueOutOfItsRangeIsRefusedAndTheCarKeepsItsState) {
    Lines("load Yard\nframes 30\n");
    struct Case {
        const char* line;
        const char* error;
    };
    // Each limit is tried from outside: -1000.5 and -100001 lie just past it, while 1e30 is still
    // a finite float but far beyond it.
    for (const Case& c :
         {Case{"player speed 1e30", "KMH runs from -1000 to 1000"},
          Case{"player speed -1000.5", "KMH runs from -1000 to 1000"},
          Case{"player place 1e30 0 0", "X, Y and Z run from -100000 to 100000"},
          Case{"player place 0 -100001 0", "X, Y and Z run from -100000 to 100000"}})
        EXPECT_EQ(ErrorOf(c.line), c.error) << c.line;
    // The limits themselves drive on, with a car whose position stays a number.
    Lines(
        "player speed -1000\nframes 30\nplayer place 100000 0 -100000 90 180\nframes 30\n"
        "player speed 1000\nframes 30\n");
    // Three parsed fields do not prove a usable position, since sscanf also accepts "nan" and
    // "inf" as floats; hence the finite check afterwards.
    float x = NAN, y = NAN, z = NAN;
    const std::string position = Lines("player position\n");
    ASSERT_EQ(std::sscanf(position.c_str(), "%f %f %f", &x, &y, &z), 3) << position;
    EXPECT_TRUE(std::isfinite(x) && std::isfinite(y) && std::isfinite(z)) << position;
}

TEST_F(DrivingScript, DriveHoldsTheInputsForThatMuchGameTimeThenLetsGo) {
    Lines("load Yard\nframes 30\n");
    const double start = engine.time.time;
    Lines("drive 1 0 2\n");
    // The command advances in whole frames, so the elapsed time may differ from 2 s by up to one
    // frame of 1/60 s.
    EXPECT_NEAR(engine.time.time - start, 2.0, 1.0 / 60 + 1e-9);
    // The speed shows that the throttle was held; the 0 read one frame later shows that it was
    // released when the command ended.
    EXPECT_EQ(Lines("player speed above 20\nframes 1\nget VehicleController.throttle\n"),
              "true\n0\n");
}

TEST_F(DrivingScript, EnterAndLeaveCallTheTriggerHooksOnceEach) {
    Lines("load Yard\nframes 30\nenter @Bay\nframes 30\n");
    EXPECT_EQ(Calls("Bay"), std::vector<std::string>{"TriggerEnter 0_Car"});
    Lines("leave @Bay\nframes 30\n");
    EXPECT_EQ(Calls("Bay"), (std::vector<std::string>{"TriggerEnter 0_Car", "TriggerExit 0_Car"}));
    // Back where it came from, well outside the bay.
    float x = 1, y = 1, z = 1;
    ASSERT_EQ(std::sscanf(Lines("player position\n").c_str(), "%f %f %f", &x, &y, &z), 3);
    EXPECT_LT(z, 5.f);
    // The first leave took the car out, so a second one has nothing to leave and is refused.
    EXPECT_EQ(ErrorOf("leave @Bay"), "the player car was not inside '@Bay'");
}

TEST_F(DrivingScript, HitRunsTheCarIntoTheTargetForOneCollisionEnter) {
    Lines("load Yard\nframes 30\nhit @Crate\nframes 10\n");
    EXPECT_EQ(Calls("Crate"), std::vector<std::string>{"CollisionEnter 0_Car"});
    // The crash must also cost the car its speed, not just fire the hook.
    EXPECT_EQ(Lines("player speed above 5\n"), "false\n");
}

// A finish line: entering it loads the next scene, as level finishes do.
class LoadsOnEnter : public Component {
    BD_COMPONENT(LoadsOnEnter)
  public:
    void OnTriggerEnter(GameObject&) override { engine().LoadScene("EmptyYard"); }
};

TEST_F(DrivingScript, ContactCommandsSurviveASceneSwitchAskedForBeforeThem) {
    // A press before the command asked for another scene, which the command's first frame
    // loads, taking the car, the target and the command's contact listener with the old one.
    // A trigger's contact comes in that same first frame and counts; a hit's never comes.
    Lines("load Yard\nframes 30\n");
    // Called directly on the engine, so the request is still waiting when the next script line
    // starts.
    engine.LoadScene("EmptyYard");
    EXPECT_EQ(ErrorOf("hit @Crate"),
              "the scene changed to EmptyYard while hit @Crate ran; its target is gone");
    // The case before ended in EmptyYard, so the yard and its car have to be loaded again.
    Lines("load Yard\nframes 30\n");
    engine.LoadScene("EmptyYard");
    EXPECT_EQ(ErrorOf("drive to @Crate"),
              "the scene changed to EmptyYard while drive to @Crate ran; its target is gone");
    for (const char* line : {"enter @Bay", "enter @Bay at 20", "leave @Bay"}) {
        // Only "leave @Bay" starts with 'l'. It needs the car inside the bay beforehand, so its
        // setup gets an extra enter line.
        Lines(std::string("load Yard\nframes 30\n") + (line[0] == 'l' ? "enter @Bay\n" : ""));
        engine.LoadScene("EmptyYard");
        EXPECT_EQ(ErrorOf(line), "no error") << line;
        EXPECT_EQ(engine.activeScene()->name(), "EmptyYard") << line;
    }
}

TEST_F(DrivingScript, AContactWhoseHookLoadsASceneStillCounts) {
    engine.RegisterScene("FinishYard", [](Scene& s) {
        s.CreateObject("Ground")->AddComponent<BoxCollider>()->size = {400.f, 1.f, 400.f};
        s.Find("Ground")->transform.position = {0.f, -0.5f, 0.f};
        GameObject* finish = s.CreateObject("Finish");
        finish->transform.position = {0.f, 1.f, 20.f};
        auto* trigger = finish->AddComponent<BoxCollider>();
        trigger->isTrigger = true;
        trigger->size = {3.f, 2.f, 6.f};
        finish->AddComponent<LoadsOnEnter>();
        s.CreateObject("Spawn")->AddComponent<CarSpawner>();
    });
    for (const char* line : {"enter @Finish", "enter @Finish at 30"}) {
        // The scene line prints the active scene's name. Seeing EmptyYard alone shows both that
        // the enter command finished without an error and that the hook's switch took place.
        EXPECT_EQ(Lines(std::string("load FinishYard\nframes 30\n") + line + "\nscene\n"),
                  "EmptyYard\n")
            << line;
    }
}

TEST_F(DrivingScript, ErrorsNameWhatWasWrong) {
    // EmptyYard is built without the spawner, so every player command there lacks a car.
    Lines("load EmptyYard\n");
    EXPECT_EQ(ErrorOf("player speed"), "no player car in scene EmptyYard");
    EXPECT_EQ(ErrorOf("drive 1 0 1"), "no player car in scene EmptyYard");
    Lines("load Yard\nframes 5\n");
    EXPECT_EQ(ErrorOf("enter @Sign"), "'@Sign' has no collider");
    EXPECT_EQ(ErrorOf("enter @Nowhere"), "no object named 'Nowhere' in scene Yard");
    EXPECT_EQ(ErrorOf("enter @Crate"), "'@Crate' is no trigger; use hit");
    EXPECT_EQ(ErrorOf("hit @Bay"), "'@Bay' is a trigger; use enter");
    EXPECT_EQ(ErrorOf("drive 2 0 1"), "throttle and steer run from -1 to 1");
    EXPECT_EQ(ErrorOf("drive 1 0"), "usage: drive THROTTLE STEER SECONDS ; drive to TARGET [KMH]");
    // 1e30 parses as a number, so it is the frame limit that refuses it, not the number parser.
    EXPECT_EQ(ErrorOf("drive 1 0 1e30"),
              "1e30 s of game time is too long for one command (more than 10000000 frames)");
    // Sixty frames give a throttle left behind by one of the refused drives time to move the car.
    EXPECT_EQ(Lines("frames 60\nplayer speed above 1\n"), "false\n")
        << "a refused drive holds no throttle";
    EXPECT_EQ(ErrorOf("player speed fast"), "bad speed 'fast'");
    EXPECT_EQ(ErrorOf("player colour"), "unknown player query 'colour'");
}

}  // namespace
}  // namespace bd
