/*
 * Walks a car into and out of a trigger volume by calling its handlers directly, and checks the
 * camera switcher, the gates and the help arrow after each step. The steps share one scene and
 * build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include "platform/carkit/CameraSwitcher.h"
#include "play/cameras/TrailerCamera.h"
#include "support/Cameras.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

struct TrailerPlace {
    test::SceneFixture f;
    CameraSwitcher* switcher = nullptr;
    TrailerCamera* volume = nullptr;
    GameObject* car = nullptr;
    GameObject* other = nullptr;

    TrailerPlace() {
        f.Load([&](Scene& s) {
            switcher = s.CreateObject("Switcher")->AddComponent<CameraSwitcher>();
            switcher->cameras = test::AddCameras(s, 3);
            volume = s.CreateObject("TrailerVolume")->AddComponent<TrailerCamera>();
            // The middle one of three cameras, so that the forced camera differs both from the one
            // active before entry and from the first one shown after leaving.
            volume->cameraIndex = 1;
            volume->helpArrow = s.CreateObject("HelpArrow");
            volume->checkPoints = s.CreateObject("TrailerGates");
            car = s.CreateObject("Car");
            car->tag = "Player";
            other = s.CreateObject("Cone");
        });
    }
};

TEST(TrailerCamera, InsideForcesItsCameraAndLocksTheSwitcherLeavingReturnsToTheFirst) {
    TrailerPlace t;
    EXPECT_EQ(t.volume->manager, t.switcher);
    EXPECT_FALSE(t.volume->checkPoints->activeSelf());
    // Starting from camera 2 shows two things: the cone leaves it alone, and leaving the volume
    // goes to camera 0 rather than back to 2.
    t.switcher->ActivateCamera(2);
    t.volume->OnTriggerEnter(*t.other);  // only the player's car counts
    EXPECT_EQ(t.switcher->current(), 2);
    t.volume->OnTriggerEnter(*t.car);
    EXPECT_EQ(t.switcher->current(), 1);
    EXPECT_TRUE(t.switcher->locked);
    EXPECT_TRUE(t.volume->checkPoints->activeSelf());
    // The lock has to make this call do nothing; otherwise the view would move on from camera 1 to
    // 2.
    t.switcher->NextCamera();  // what C asks for
    EXPECT_EQ(t.switcher->current(), 1);
    t.f.Frames(1);
    EXPECT_EQ(t.f.scene().Find("HelpArrow"), nullptr);
    t.volume->OnTriggerExit(*t.car);
    EXPECT_EQ(t.switcher->current(), 0);
    EXPECT_FALSE(t.switcher->locked);
    t.volume->OnTriggerEnter(*t.car);  // a second entry finds no arrow to remove
    EXPECT_EQ(t.volume->helpArrow, nullptr);
}

}  // namespace
}  // namespace bd
