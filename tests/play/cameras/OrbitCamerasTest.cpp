/*
 * Steps small scenes frame by frame and checks how three camera controls answer to fingers, mouse
 * and time. Two fixtures build the scenes: one puts a camera near a car tagged as the player, the
 * other leaves a camera alone with no target given. A test sets the input first and then runs a
 * frame, because the components read it while the frame runs, and a movement needs two such steps.
 * The tests then compare the components' public fields and world positions with values worked out
 * by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "play/cameras/CameraMove.h"
#include "play/cameras/CameraRotate.h"
#include "play/cameras/DragCamera.h"
#include "play/cameras/OrbitAngles.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

struct ClampCase {
    float angle, expected;
};

TEST(ClampAngle, BringsAnAngleIntoOneTurnThenIntoItsLimits) {
    // Full turns come off before the limits apply: 400 - 360 = 40 lies inside them, while 370 -
    // 360 = 10 lands on the lower one. A negative angle keeps its sign: -400 + 360 = -40 is
    // clamped up to 10, whereas wrapping it into 0 to 360 would give 320 and so 80.
    const ClampCase cases[] = {{45.f, 45.f},  {5.f, 10.f},    {95.f, 80.f},   {370.f, 10.f},
                               {400.f, 40.f}, {-330.f, 10.f}, {-400.f, 10.f}, {800.f, 80.f}};
    for (const ClampCase& c : cases)
        EXPECT_FLOAT_EQ(ClampAngle(c.angle, 10.f, 80.f), c.expected) << c.angle;
}

// An orbit camera round a car tagged "Player" standing at (10, 0, 20).
struct Orbit {
    test::SceneFixture f;
    CameraMove* move = nullptr;
    GameObject* car = nullptr;

    // The optional set-up runs while the scene is being built, so a test's settings are in place
    // before the frames it steps itself. The test for an empty function is needed because calling
    // one throws.
    explicit Orbit(std::function<void(CameraMove&)> setUp = {}) {
        f.Load([&](Scene& s) {
            car = s.CreateObject("Car");
            car->tag = "Player";
            car->transform.position = {10.f, 0.f, 20.f};
            GameObject* cam = s.CreateObject("Camera-4-Orbit");
            // Pitch 30 and yaw 50 are given so that they can be told apart later: the component
            // keeps the yaw in x and the pitch in y.
            cam->transform.rotation = EulerDegrees(30.f, 50.f, 0.f);
            cam->AddComponent<Camera>();
            move = cam->AddComponent<CameraMove>();
            if (setUp) setUp(*move);
        });
    }
    // One call is one frame of touch. A drag takes two calls, the first to put the finger down and
    // the second to move it, since a turn comes from the difference between frames.
    void Fingers(std::vector<glm::vec2> at) {
        f.engine.input.SetFingers(at);
        f.Frames(1);
    }
};

TEST(CameraMove, TakesTheCarAfterAMomentAndCirclesItOnlyWhileDragging) {
    Orbit o;
    EXPECT_NEAR(o.move->x, 50.f, 1e-3f);
    EXPECT_NEAR(o.move->y, 30.f, 1e-3f);
    EXPECT_EQ(o.move->target(), nullptr);
    // Half a second is enough for the target to be found; the other tests of this component wait
    // the same 30 frames before they touch anything. Taking the target also resets the yaw from 50
    // to -15.
    o.f.Frames(30);
    EXPECT_EQ(o.move->target(), o.car);
    EXPECT_EQ(o.move->x, -15.f);
    const glm::vec3 still = o.move->gameObject().WorldPosition();
    o.f.Frames(2);
    EXPECT_EQ(o.move->gameObject().WorldPosition(), still) << "without canDrag it stays";
    o.move->canDrag = true;
    o.f.Frames(1);
    // The expected place is 1.5 m behind the car along the view direction, turned by the pitch and
    // yaw and then moved to the car. A single frame must reach it to within 0.1 mm, so the camera
    // jumps there without easing.
    const glm::vec3 goal =
        EulerDegrees(30.f, -15.f, 0.f) * glm::vec3(0.f, 0.f, -1.5f) + o.car->transform.position;
    EXPECT_LT(glm::distance(o.move->gameObject().WorldPosition(), goal), 1e-4f);
}

TEST(CameraMove, OneFingerTurnsItAndThePitchStaysInItsLimits) {
    Orbit o([](CameraMove& m) { m.canDrag = true; });
    o.f.Frames(30);
    o.Fingers({{600, 300}});
    o.Fingers({{610, 300}});  // 10 pixels right: 10 x 175 x 0.02 degrees
    EXPECT_NEAR(o.move->x, -15.f + 35.f, 1e-3f);
    o.Fingers({{610, 600}});  // far down the screen: the pitch rises to its limit
    EXPECT_EQ(o.move->y, 80.f);
    // The finger goes from the bottom to the top, 600 pixels in one frame, which drives the pitch
    // from one limit to the other and no further.
    o.Fingers({{610, 0}});
    EXPECT_EQ(o.move->y, 10.f);
}

TEST(CameraMove, SpreadingTwoFingersMovesItAwayPastTheLimitForOneFrame) {
    Orbit o([](CameraMove& m) {
        m.canDrag = true;
        m.pinchSpeed = 1.f;
    });
    o.f.Frames(30);
    o.Fingers({{600, 300}, {700, 300}});
    o.Fingers({{550, 300}, {750, 300}});  // each moves 50 pixels apart: step 100 / 10
    EXPECT_FLOAT_EQ(o.move->distance, 1.5f + 10.f);
    // The fingers stay where they were, so the gap does not change and the pinch adds nothing;
    // what remains to be seen is the clamp pulling 11.5 back to 1.5.
    o.f.engine.input.SetFingers({{550, 300}, {750, 300}});
    o.f.Frames(1);
    EXPECT_FLOAT_EQ(o.move->distance, 1.5f) << "the wheel's clamp brings it back";
    // The gap shrinks from 200 to 180 pixels, a step of 20 / 10 = 2. The result is -0.5, so the
    // pinch itself is not limited in the frame in which it happens.
    o.Fingers({{560, 300}, {740, 300}});  // closing in
    EXPECT_FLOAT_EQ(o.move->distance, 1.5f - 2.f);
}

TEST(CameraMove, WithFollowAlwaysItFollowsWithoutTakingInput) {
    Orbit o([](CameraMove& m) { m.followAlways = true; });
    o.f.Frames(30);
    // These two frames make a 100 pixel drag, which would turn a camera that takes input; the yaw
    // must still be -15.
    o.Fingers({{600, 300}});
    o.Fingers({{700, 300}});
    EXPECT_EQ(o.move->x, -15.f);
    o.car->transform.position += glm::vec3(5.f, 0.f, 0.f);
    o.f.Frames(1);
    const glm::vec3 goal =
        EulerDegrees(30.f, -15.f, 0.f) * glm::vec3(0.f, 0.f, -1.5f) + o.car->transform.position;
    EXPECT_LT(glm::distance(o.move->gameObject().WorldPosition(), goal), 1e-4f);
}

TEST(DragCamera, SwitchesDraggingAndFindsTheOrbitCameraByName) {
    Orbit o;
    DragCamera* drag = nullptr;
    test::SceneFixture& f = o.f;
    f.Frames(1);
    GameObject* pad = f.scene().CreateObject("Pad");
    drag = pad->AddComponent<DragCamera>();
    f.Frames(2);
    EXPECT_EQ(drag->cm, o.move);
    drag->EnableDrag(true);
    EXPECT_TRUE(o.move->canDrag);
    // The pad can be hidden while a drag is on. Without the release the camera would go on
    // answering to fingers with no control on the screen.
    pad->SetActive(false);
    EXPECT_FALSE(o.move->canDrag) << "hidden, the control lets go";

    // A second scene without the orbit camera is needed, as the first one has an object of the
    // searched name.
    test::SceneFixture alone;
    DragCamera* lonely = nullptr;
    alone.Load([&](Scene& s) { lonely = s.CreateObject("Pad")->AddComponent<DragCamera>(); });
    EXPECT_FALSE(lonely->enabled()) << "no orbit camera: it switches itself off";
}

// A free orbit camera 5 m before its target, left to itself.
struct FreeOrbit {
    test::SceneFixture f;
    CameraRotate* rotate = nullptr;

    explicit FreeOrbit(float rotateOnOff) {
        f.Load([&](Scene& s) {
            GameObject* cam = s.CreateObject("ShowroomCamera");
            cam->transform.position = {0.f, 2.f, -5.f};
            cam->AddComponent<Camera>();
            rotate = cam->AddComponent<CameraRotate>();
            rotate->rotateOnOff = rotateOnOff;
        });
    }
};

TEST(CameraRotate, CreatesItsTargetAndTurnsByItselfOnceLeftAlone) {
    FreeOrbit o(1.f);
    ASSERT_NE(o.rotate->targetObject, nullptr);
    EXPECT_EQ(o.rotate->targetObject->name, "Cam Target");
    // With no target given, one is made straight ahead of the camera at its distance of 5 m: from
    // (0, 2, -5) along z to (0, 2, 0).
    EXPECT_EQ(o.rotate->targetObject->transform.position, glm::vec3(0.f, 2.f, 0.f));
    o.f.Frames(45);  // under the one-second idle threshold: 0.02 a frame
    EXPECT_EQ(o.rotate->xDeg, 0.f);
    // Long enough to pass the threshold and let the ramp reach exactly 1, so that the turn
    // measured next runs at its full rate of 0.2 degrees a frame, 2 degrees in ten.
    o.f.Frames(900);
    EXPECT_EQ(o.rotate->idleSmooth, 1.f);
    const float before = o.rotate->xDeg;
    o.f.Frames(10);
    EXPECT_NEAR(o.rotate->xDeg - before, 10 * 200.f * 0.001f, 1e-3f);
    // The camera keeps its distance to the target while it turns.
    EXPECT_NEAR(glm::distance(o.rotate->gameObject().WorldPosition(), glm::vec3(0.f, 2.f, 0.f)),
                5.f, 1e-3f);
}

TEST(CameraRotate, WithRotateOnOffAtZeroItNeverTurnsByItself) {
    FreeOrbit o(0.f);
    // More frames than the turning test needs to reach full speed, so a zero here comes from the
    // switch and not from too short a wait.
    o.f.Frames(1200);
    EXPECT_EQ(o.rotate->xDeg, 0.f);
    EXPECT_EQ(o.rotate->idleSmooth, 0.f);
}

TEST(CameraRotate, ADragTurnsItAndRestartsTheIdleWait) {
    FreeOrbit o(1.f);
    Input& in = o.f.engine.input;
    in.MoveMouse({600.f, 300.f});
    o.f.Frames(200);
    EXPECT_GT(o.rotate->idleSmooth, 0.f);
    // The button goes down a frame before the mouse moves, so the yaw read next already holds any
    // idle turning and the following difference is the drag's alone.
    in.SetMouseButton(0, true);
    o.f.Frames(1);
    const float before = o.rotate->xDeg;
    in.MoveMouse({610.f, 300.f});  // "Mouse X" 1: 200 x 0.02 degrees
    o.f.Frames(1);
    EXPECT_EQ(o.rotate->idleTimer, 0.f);
    EXPECT_EQ(o.rotate->idleSmooth, 0.f);
    EXPECT_NEAR(o.rotate->xDeg - before, 4.f, 1e-3f);
    in.SetMouseButton(0, false);
    in.Scroll(5.f);  // the wheel: 0.5 x 0.02 x 40 x 5 m nearer
    // The scroll of 5 works out to 0.5 x 0.02 x 40 x 5 = 2 m, which takes the wanted distance from
    // 5 to 3.
    o.f.Frames(1);
    EXPECT_NEAR(o.rotate->desiredDistance, 3.f, 1e-3f);
}

}  // namespace
}  // namespace bd
