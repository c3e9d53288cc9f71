/*
 * Exercises the level's input component, which turns keys, on-screen buttons, a touch wheel or
 * tilt into throttle, steering and hand brake, and also works the horn, the reverse gear and the
 * cameras. Level builds a small scene around it; a test then changes the engine's raw input or
 * calls the button methods, runs frames and reads the resulting fields. The stored control type
 * selects the steering source, while the input type selects keyboard or mobile handling. Both are
 * set before the first frame where a test depends on them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/SoundSource.h"
#include "platform/carkit/CameraSwitcher.h"
#include "platform/carkit/Horn.h"
#include "platform/carkit/SimpleVehicleController.h"
#include "platform/carkit/SteeringWheel.h"
#include "platform/ui/Image.h"
#include "play/input/InputSystem.h"
#include "progress/StoreKeys.h"
#include "support/Cameras.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

// A level's input with its horn, camera switcher (three cameras), both steering panels (shown,
// as a scene might leave them), an on-screen wheel and a kit controller to drive.
struct Level {
    // Declared first so that it is built before the pointers below are filled and the scene they
    // point into lives as long as they do.
    test::SceneFixture f;
    InputSystem* input = nullptr;
    Horn* horn = nullptr;
    CameraSwitcher* cameras = nullptr;
    SteeringWheel* wheel = nullptr;
    GameObject* car = nullptr;

    // With no control type the store key stays unwritten, which is a case of its own. The callback
    // runs while the scene is being built, so its settings are in place before the component's
    // first frame.
    explicit Level(std::optional<int> controlType = std::nullopt,
                   std::function<void(InputSystem&)> setUp = {}) {
        if (controlType) f.engine.store.WriteInt(keys::kControlType, *controlType);
        f.Load([&](Scene& s) {
            GameObject* o = s.CreateObject("InputSystem");
            input = o->AddComponent<InputSystem>();
            o->AddComponent<SoundSource>();
            horn = o->AddComponent<Horn>();
            cameras = o->AddComponent<CameraSwitcher>();
            cameras->cameras = test::AddCameras(s, 3);
            input->sWheel = s.CreateObject("WheelPanel");
            input->arrowKeys = s.CreateObject("ArrowPanel");
            // The wheel is a child of its panel, so hiding the panel hides the wheel too.
            GameObject* w = s.CreateObject("Wheel", input->sWheel);
            w->AddComponent<Image>()->rect = {Anchor::TopLeft, 200, 585, 250, 250};
            wheel = w->AddComponent<SteeringWheel>();
            input->onScreenWheel = wheel;
            car = s.CreateObject("Car");
            car->AddComponent<SimpleVehicleController>();
            // Comes last, when the panels, wheel and car exist, so a callback may rely on them or
            // override them.
            if (setUp) setUp(*input);
        });
    }
    // The engine's own input state, by reference: what a test sets here stays held until it is
    // changed, and is picked up by the next frame.
    Input& keys() { return f.engine.input; }
    void Frames(int n) { f.Frames(n); }
};

struct SchemeCase {
    const char* name;
    // Empty means that the key was never written, unlike a stored 0.
    std::optional<int> stored;
    bool wheelShown, arrowsShown, fromWheel, fromTilt;
};

class ControlTypeTable : public testing::TestWithParam<SchemeCase> {};

TEST_P(ControlTypeTable, ShowsTheSteeringControlOfTheStoredScheme) {
    const SchemeCase& c = GetParam();
    // Both panels start out shown, so each hidden one proves that the component switched it off.
    Level l(c.stored);
    EXPECT_EQ(l.input->sWheel->activeSelf(), c.wheelShown);
    EXPECT_EQ(l.input->arrowKeys->activeSelf(), c.arrowsShown);
    EXPECT_EQ(l.input->sWheelControl, c.fromWheel);
    EXPECT_EQ(l.input->accelInput, c.fromTilt);
}

// A missing value behaves like 0, the wheel. Anything other than 0, 1 and 3, including 7 and -1,
// falls through to both panels shown, with neither wheel nor tilt steering.
INSTANTIATE_TEST_SUITE_P(Schemes, ControlTypeTable,
                         testing::Values(SchemeCase{"missing", std::nullopt, true, false, true,
                                                    false},
                                         SchemeCase{"wheel", 0, true, false, true, false},
                                         SchemeCase{"arrows", 1, false, true, false, false},
                                         SchemeCase{"two", 2, true, true, false, false},
                                         SchemeCase{"tilt", 3, false, false, false, true},
                                         SchemeCase{"seven", 7, true, true, false, false},
                                         SchemeCase{"negative", -1, true, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputSystem, IsInertUntilItFindsTheControllerAfterTheFirstFrame) {
    test::SceneFixture f;
    InputSystem* input = nullptr;
    // Registered and loaded by hand instead of through the fixture's Load, so that the test
    // decides about every single frame from the scene switch on.
    f.engine.RegisterScene("Test", [&](Scene& s) {
        input = s.CreateObject("InputSystem")->AddComponent<InputSystem>();
        s.CreateObject("Car")->AddComponent<SimpleVehicleController>();
    });
    f.engine.LoadScene("Test");
    // Held from before the switch, so the throttle stays at 0 below just because no controller is
    // known yet.
    f.engine.input.SetKey("w", true);
    f.Frames(1);  // the switch
    f.Frames(1);  // the first frame: the start-up routine looks at its end
    EXPECT_EQ(input->motorInput, 0.f);
    // Found at the end of this frame, too late for the key to count; the throttle follows one
    // frame later.
    ASSERT_NE(input->controller(), nullptr);
    f.Frames(1);
    EXPECT_EQ(input->motorInput, 1.f);
}

TEST(InputSystem, WithoutAControllerItDoesNothing) {
    test::SceneFixture f;
    InputSystem* input = nullptr;
    // The scene has neither car, horn, cameras nor panels, so this also checks that the component
    // runs without them.
    f.Load([&](Scene& s) { input = s.CreateObject("InputSystem")->AddComponent<InputSystem>(); });
    f.engine.input.SetKey("w", true);
    f.Frames(3);
    EXPECT_EQ(input->controller(), nullptr);
    EXPECT_EQ(input->motorInput, 0.f);
}

TEST(InputSystem, FindsTheControllerOfAReplacedCar) {
    Level l;
    ASSERT_NE(l.input->controller(), nullptr);
    // The old car goes before the new one is made, so the component has to notice the loss and
    // search again. l.car must not be used after this.
    l.f.scene().Destroy(l.car);
    GameObject* next = l.f.scene().CreateObject("NextCar");
    auto* kit = next->AddComponent<SimpleVehicleController>();
    l.Frames(2);
    EXPECT_EQ(l.input->controller(), kit);
}

struct KeyCase {
    const char* name;
    std::vector<const char*> held;
    bool reverseFirst;
    float motor;
    bool handBrake;
};

class KeyboardRules : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyboardRules, KeysSetThrottleAndHandBrake) {
    const KeyCase& c = GetParam();
    Level l;
    // One press flips the gear once. The key is let go before the real keys are held, and the gear
    // has to stay in reverse over the following frames.
    if (c.reverseFirst) {
        l.keys().SetKey("r", true);
        l.Frames(1);
        l.keys().SetKey("r", false);
    }
    for (const char* k : c.held) l.keys().SetKey(k, true);
    // Ten frames instead of one show that a held key gives a steady value that neither builds up
    // nor toggles.
    l.Frames(10);
    EXPECT_EQ(l.input->motorInput, c.motor);
    EXPECT_EQ(l.input->handBrake, c.handBrake);
    EXPECT_EQ(l.input->reversing, c.reverseFirst);
}

// In reverse the throttle key gives -1, while the back key brakes in either gear and leaves the
// throttle at 0.
INSTANTIATE_TEST_SUITE_P(Keys, KeyboardRules,
                         testing::Values(KeyCase{"nothing", {}, false, 0.f, false},
                                         KeyCase{"up", {"up"}, false, 1.f, false},
                                         KeyCase{"w", {"w"}, false, 1.f, false},
                                         // Pulling back brakes and never reverses.
                                         KeyCase{"down_brakes", {"down"}, false, 0.f, true},
                                         KeyCase{"space_brakes", {"space"}, false, 0.f, true},
                                         KeyCase{"up_in_reverse", {"up"}, true, -1.f, false},
                                         KeyCase{"down_in_reverse", {"s"}, true, 0.f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputSystem, InKeyboardModeReleasesChangeNothingAndTheAxisOverridesWheelAndTilt) {
    Level l(3);  // tilt steering
    // The button methods act at once, without a frame. The releases that follow are ignored in
    // this mode, so both values stay at 1.
    l.input->Throttle();
    l.input->Steer(true);
    l.input->ThrottleRelease();
    l.input->SteerRelease();
    EXPECT_EQ(l.input->motorInput, 1.f);
    EXPECT_EQ(l.input->steerInput, 1.f);
    l.keys().SetTilt({0.8f, 0.f, -0.6f});
    // Tilt asks for 0.8 and the axis for -0.25, and the axis wins. The same frame finds no
    // throttle key held and puts the throttle back to 0.
    l.keys().SetAxis("Horizontal", -0.25f);
    l.Frames(1);
    EXPECT_EQ(l.input->steerInput, -0.25f);
    EXPECT_EQ(l.input->motorInput, 0.f);
}

TEST(InputSystem, MobileButtonsDriveAndTheKeyboardIsNotRead) {
    // Arrow steering is chosen because a wheel or tilt source would write its own steering value
    // over that of the buttons each frame.
    Level l(1, [](InputSystem& in) { in.controllType = InputType::Mobile; });
    // Would brake and stop the car if the keyboard were still read; the throttle staying at 1 over
    // three frames shows that it is not.
    l.keys().SetAxis("Vertical", -1.f);
    l.input->Throttle();
    l.input->Steer(false);
    l.input->Brake(true);
    l.Frames(3);
    EXPECT_EQ(l.input->motorInput, 1.f);
    EXPECT_EQ(l.input->steerInput, -1.f);
    EXPECT_TRUE(l.input->handBrake);
    l.input->ThrottleRelease();
    l.input->SteerRelease();
    l.input->Brake(false);
    EXPECT_EQ(l.input->motorInput, 0.f);
    EXPECT_EQ(l.input->steerInput, 0.f);
    EXPECT_FALSE(l.input->handBrake);
    // The gear is applied when the throttle is pressed, so the same button now gives -1.
    l.input->ToggleReversing();
    l.input->Throttle();
    EXPECT_EQ(l.input->motorInput, -1.f);
}

// The input type is left at its default here, so Mobile can come only from the automatic switch.
TEST(InputSystem, AutoSwitchStartsInMobileMode) {
    Level l(0, [](InputSystem& in) { in.autoSwitch = true; });
    EXPECT_EQ(l.input->controllType, InputType::Mobile);
}

struct TiltCase {
    const char* name;
    float x;
    float steer;
};

class TiltBand : public testing::TestWithParam<TiltCase> {};

TEST_P(TiltBand, TiltOutsideTheBandSteersInsideItKeepsTheLastValue) {
    const TiltCase& c = GetParam();
    Level l(3, [](InputSystem& in) { in.controllType = InputType::Mobile; });
    // Sets a known steering value of 0.6 first, so that "kept" can be told apart from "reset to 0"
    // in the cases that follow.
    l.keys().SetTilt({0.6f, 0.f, -0.8f});
    l.Frames(1);
    ASSERT_FLOAT_EQ(l.input->steerInput, 0.6f);
    l.keys().SetTilt({c.x, 0.f, -0.9f});
    l.Frames(1);
    EXPECT_FLOAT_EQ(l.input->steerInput, c.steer);
}

// The band includes its edges: 0.2 and -0.2 keep the earlier 0.6, while 0.35 steers by 0.35.
// Beyond the band the tilt is used as it is, without subtracting the band or scaling up.
INSTANTIATE_TEST_SUITE_P(
    Tilt, TiltBand,
    testing::Values(TiltCase{"level", 0.f, 0.6f}, TiltCase{"inside_right", 0.19f, 0.6f},
                    TiltCase{"edge", 0.2f, 0.6f}, TiltCase{"inside_left", -0.2f, 0.6f},
                    TiltCase{"right", 0.35f, 0.35f}, TiltCase{"left", -0.5f, -0.5f},
                    TiltCase{"unscaled", 0.9f, 0.9f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputSystem, TheOnScreenWheelSteersInMobileMode) {
    Level l(0, [](InputSystem& in) { in.controllType = InputType::Mobile; });
    l.wheel->angle = 100.f;  // half of its 200 degrees
    l.Frames(1);
    // 100 / 200 gives 0.5; the tolerance takes up what the wheel turns back before it is read.
    EXPECT_NEAR(l.input->steerInput, 0.5f, 0.05f);  // springing back a little this frame
}

TEST(InputSystem, ReleasingSpaceWhileHIsHeldStopsTheHornForThatFrame) {
    Level l;
    auto* source = l.horn->gameObject().GetComponent<SoundSource>();
    l.keys().SetKey("h", true);
    l.Frames(3);
    EXPECT_TRUE(l.horn->sounding());
    EXPECT_EQ(source->playCount(), 1) << "held, the horn starts once";
    // Space sounds the horn as well as braking, so its release stops the sound even though h is
    // still down.
    l.keys().SetKey("space", true);
    l.Frames(1);
    l.keys().SetKey("space", false);
    l.Frames(1);
    EXPECT_FALSE(l.horn->sounding());
    // With h still held, the next frame finds the horn silent and starts it again, which makes the
    // second play.
    l.Frames(1);
    EXPECT_TRUE(l.horn->sounding());
    EXPECT_EQ(source->playCount(), 2);
    l.keys().SetKey("h", false);
    l.Frames(1);
    EXPECT_FALSE(l.horn->sounding());
}

TEST(InputSystem, RFlipsTheReverseGearAndItsPicture) {
    Level l;
    auto* picture = l.f.scene().CreateObject("ReverseImage")->AddComponent<Image>();
    // Attached after the scene has started, so the picture must be looked up at each flip and not
    // remembered from start-up.
    l.input->reverseImage = picture;
    l.keys().SetKey("r", true);
    l.Frames(1);
    EXPECT_TRUE(l.input->reversing);
    EXPECT_EQ(picture->sprite, "ReverseOn");
    l.keys().SetKey("r", false);
    l.Frames(1);
    // The on-screen button takes this path without a key or a frame, and must keep gear and
    // picture in step just as the key does.
    l.input->ToggleReversing();
    EXPECT_FALSE(l.input->reversing);
    EXPECT_EQ(picture->sprite, "ReverseOff");
    l.input->reverseImage = nullptr;  // without a picture only the gear changes
    l.input->ToggleReversing();
    EXPECT_TRUE(l.input->reversing);
}

TEST(InputSystem, CCyclesTheCamerasUnlessTheSwitcherIsLocked) {
    Level l;
    std::vector<int> seen;
    // Each step needs a press and a release, since holding the key counts once. From camera 0 the
    // four presses give 1, 2, back to 0, and 1.
    for (int i = 0; i < 4; ++i) {
        l.keys().SetKey("c", true);
        l.Frames(1);
        l.keys().SetKey("c", false);
        l.Frames(1);
        seen.push_back(l.cameras->current());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    // The lock stops the switch but not the key reading, so the view stays at camera 1.
    l.cameras->locked = true;
    l.keys().SetKey("c", true);
    l.Frames(1);
    EXPECT_EQ(l.cameras->current(), 1);
}

TEST(InputSystem, WhenTheLastUsedWinsTheOnScreenControlsAndTheKeysTakeTurns) {
    Level l(0, [](InputSystem& in) { in.lastUsedWins = true; });
    // Stands for a touch on the screen: it moves the input to Mobile, and two idle frames must not
    // move it back.
    l.input->UseOnScreenControls();
    l.input->Throttle();
    l.Frames(2);
    EXPECT_EQ(l.input->controllType, InputType::Mobile);
    EXPECT_EQ(l.input->motorInput, 1.f);
    // A key press alone takes control back. The throttle left by the button is dropped, because
    // the back key brakes with no throttle.
    l.keys().SetKey("down", true);
    l.Frames(2);
    EXPECT_EQ(l.input->controllType, InputType::Keyboard);
    EXPECT_EQ(l.input->motorInput, 0.f);
    EXPECT_TRUE(l.input->handBrake);
}

TEST(InputSystem, ChoosingAnotherSchemeShowsItsControlAndDropsTheOldSource) {
    Level l(0);
    // Writing the store changes nothing by itself; ApplyControlType reads it again, so a choice
    // made during play works without reloading. The wheel flag has to be cleared too, or the
    // hidden wheel would go on steering.
    l.f.engine.store.WriteInt(keys::kControlType, 1);
    l.input->ApplyControlType();
    EXPECT_FALSE(l.input->sWheel->activeSelf());
    EXPECT_TRUE(l.input->arrowKeys->activeSelf());
    EXPECT_FALSE(l.input->sWheelControl);
}

}  // namespace
}  // namespace bd
