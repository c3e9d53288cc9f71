/*
 * Loads each driving scene in turn and checks its on-screen controls: that they exist under one
 * root and reach a car, that shown widgets keep clear of one another, and that the orbit pad
 * follows the orbit camera. The fixture builds a fresh engine for each test and scene, so key
 * presses and camera changes do not carry over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Services.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "platform/vehicle/VehicleLayer.h"
#include "play/input/InputSystem.h"
#include "scenes/GameScenes.h"
#include "support/LayoutChecks.h"

namespace bd {
namespace {

const char* const kDrivingScenes[] = {"Day_Car_Parking", "Day_Car", "Day_Scene", "Day_Car_Stunts"};
const char* const kControls[] = {"ThrottleButton", "BrakeButton",     "HandBrakeButton",
                                 "ReverseButton",  "SteerLeftButton", "SteerRightButton",
                                 "SteeringWheel",  "HornButton",      "CameraButton"};

using test::Inside;
using test::Overlap;

// The parameter is the scene's name. SetUp runs three frames after the load, so the tests meet a
// scene that has started; a failed load is fatal there, and GoogleTest then skips the test body.
class DrivingScreen : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        engine.services().links.launch = false;
        RegisterGameScenes(engine);
        ASSERT_TRUE(engine.LoadScene(GetParam()));
        for (int i = 0; i < 3; ++i) engine.Frame(1.0 / 60.0);
    }
    Scene& scene() { return *engine.activeScene(); }
    Engine engine;
};

TEST_P(DrivingScreen, HasOneInputSystemAndEveryControlUnderDrivingControls) {
    // The search takes in inactive objects too, so a second input system that is merely switched
    // off also fails.
    EXPECT_EQ(scene().FindObjectsOfType<InputSystem>(true).size(), 1u);
    GameObject* root = scene().Find("DrivingControls");
    ASSERT_NE(root, nullptr);
    for (const char* name : kControls) {
        GameObject* o = scene().Find(name);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_TRUE(Inside(o, root)) << name;
    }
    EXPECT_NE(scene().Find("Camera-4-Orbit"), nullptr);
    auto* input = scene().FindObjectOfType<InputSystem>();
    ASSERT_NE(input, nullptr);
    EXPECT_NE(input->controller(), nullptr) << "the controls drive the spawned car";
}

// Shown widgets must not lie over one another, a picture on its own button aside. Two texts
// may share a box (a caption on the left, its value on the right): their boxes are layout,
// not ink.
TEST_P(DrivingScreen, NothingShownOverlapsAt1280x720) {
    std::vector<Widget*> shown;
    for (Component* c : scene().components())
        if (auto* w = dynamic_cast<Widget*>(c); w && w->IsActiveAndEnabled()) shown.push_back(w);
    // Starting j after i compares each pair once and never a widget with itself.
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const GameObject* a = &shown[i]->gameObject();
            const GameObject* b = &shown[j]->gameObject();
            // Nesting in either direction is allowed, since the list holds parents and children in
            // no assumed order.
            if (Inside(a, b) || Inside(b, a)) continue;
            if (dynamic_cast<Text*>(shown[i]) && dynamic_cast<Text*>(shown[j])) continue;
            EXPECT_FALSE(Overlap(Resolve(shown[i]->rect), Resolve(shown[j]->rect)))
                << GetParam() << ": " << a->name << " and " << b->name << " overlap";
        }
}

TEST_P(DrivingScreen, TheOrbitPadShowsOnlyWithTheOrbitCamera) {
    GameObject* pad = scene().Find("OrbitDragPad");
    ASSERT_NE(pad, nullptr);
    EXPECT_FALSE(pad->activeSelf());
    // Two presses lead from the starting camera to the orbit one. The key is held for one frame
    // and released for one, so that the second press counts as a new one and not as the first
    // still held.
    for (int i = 0; i < 2; ++i) {
        engine.input.SetKey("c", true);
        engine.Frame(1.0 / 60.0);
        engine.input.SetKey("c", false);
        engine.Frame(1.0 / 60.0);
    }
    EXPECT_TRUE(pad->activeInHierarchy());
    GameObject* camera = ActivePlayerCamera(scene());
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->name, "Camera-4-Orbit");
}

// The scene's name becomes the test's suffix, which works because these names hold only letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Scenes, DrivingScreen, testing::ValuesIn(kDrivingScenes),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace bd
