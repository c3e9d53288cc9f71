/*
 * Feeds hand-made SDL events to SdlInput and reads the result from the Input it was built over,
 * with no window or real device. Keys and buttons show at once, whereas touches are read after
 * EndEvents has closed a batch of events and BeginFrame has started the next frame.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/desktop/input/SdlInput.h"

namespace bd {
namespace {

SDL_Event Axis(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

// Only the type tells a press from a release here: the event's state field stays zero for both.
SDL_Event PadButton(SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

// SDL's own names are capitalised, such as Space and F11, while the game asks in lower case.
TEST(SdlInputTest, KeysAreNamedAsTheGameAsksForThem) {
    struct Case {
        SDL_Keycode key;
        const char* name;
    };
    for (Case c : {Case{SDLK_SPACE, "space"}, Case{SDLK_LEFT, "left"}, Case{SDLK_a, "a"},
                   Case{SDLK_F11, "f11"}, Case{SDLK_ESCAPE, "escape"}, Case{SDLK_h, "h"},
                   Case{SDLK_RETURN, "return"}})
        EXPECT_EQ(SdlInput::KeyName(c.key), c.name);
}

// A key is tracked per source: letting go of the controller's button leaves it held because the
// keyboard still has it.
TEST(SdlInputTest, AKeyHeldByKeyboardAndControllerIsReleasedWhenBothLetGo) {
    Input input;
    SdlInput sdl(input);
    sdl.Controller(PadButton(SDL_CONTROLLER_BUTTON_A, true));
    sdl.Key(SDLK_SPACE, true);
    sdl.Controller(PadButton(SDL_CONTROLLER_BUTTON_A, false));
    EXPECT_TRUE(input.GetKey("space"));
    sdl.Key(SDLK_SPACE, false);
    EXPECT_FALSE(input.GetKey("space"));
}

TEST(SdlInputTest, ControllerButtonsGiveTheDrivingKeys) {
    struct Case {
        SDL_GameControllerButton button;
        const char* key;
    };
    for (Case c : {Case{SDL_CONTROLLER_BUTTON_A, "space"}, Case{SDL_CONTROLLER_BUTTON_B, "r"},
                   Case{SDL_CONTROLLER_BUTTON_X, "h"}, Case{SDL_CONTROLLER_BUTTON_Y, "c"},
                   Case{SDL_CONTROLLER_BUTTON_DPAD_LEFT, "left"}}) {
        // A new Input for each case keeps a key pressed by an earlier one from passing the check.
        Input input;
        SdlInput sdl(input);
        sdl.Controller(PadButton(c.button, true));
        EXPECT_TRUE(input.GetKeyDown(c.key)) << c.key;
    }
}

TEST(SdlInputTest, StickAndTriggersDriveTheAxesAndTheDeadZoneLeavesThemToTheKeys) {
    struct Case {
        SDL_GameControllerAxis axis;
        Sint16 value;
        float horizontal, vertical;
    };
    // "down" is held on the keyboard: its -1 shows wherever the controller leaves an axis.
    for (Case c : {Case{SDL_CONTROLLER_AXIS_LEFTX, 32767, 1.f, -1.f},
                   Case{SDL_CONTROLLER_AXIS_LEFTX, -32768, -1.f, -1.f},
                   Case{SDL_CONTROLLER_AXIS_LEFTY, -32768, 0.f, 1.f},
                   Case{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, 0.f, 1.f},
                   Case{SDL_CONTROLLER_AXIS_TRIGGERLEFT, 16384, 0.f, -0.5f},
                   Case{SDL_CONTROLLER_AXIS_LEFTX, 2000, 0.f, -1.f}}) {
        // SDL's stick y is negative upwards, so -32768 gives +1. A left trigger at 16384 of 32767
        // gives -0.5 in place of the key's -1, while a stick at 2000 is within the dead zone and
        // leaves both axes to the keys.
        Input input;
        SdlInput sdl(input);
        input.SetKey("down", true);
        sdl.Controller(Axis(c.axis, c.value));
        EXPECT_NEAR(input.GetAxisRaw("Horizontal"), c.horizontal, 1e-4f) << c.axis;
        EXPECT_NEAR(input.GetAxisRaw("Vertical"), c.vertical, 1e-4f) << c.axis;
    }
}

TEST(SdlInputTest, TheAccelerometerGivesTiltInScreenAxes) {
    struct Case {
        float accel[3];
        glm::vec3 tilt;
    };
    // 9.80665 m/s2 is 1 g, and the tilt is in g. Taken together the cases give the mapping from
    // (x, y, z) to (-x, z, -y).
    for (Case c : {Case{{0, 9.80665f, 0}, {0, 0, -1}}, Case{{-9.80665f, 0, 0}, {1, 0, 0}},
                   Case{{0, 0, 9.80665f}, {0, 1, 0}}}) {
        Input input;
        SdlInput sdl(input);
        SDL_Event e{};
        e.type = SDL_CONTROLLERSENSORUPDATE;
        e.csensor.sensor = SDL_SENSOR_ACCEL;
        for (int i = 0; i < 3; ++i) e.csensor.data[i] = c.accel[i];
        sdl.Controller(e);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(input.acceleration()[i], c.tilt[i], 1e-5f);
    }
}

TEST(SdlInputTest, TheLeftMouseButtonIsAFingerWhenNoFingerIsDown) {
    Input input;
    SdlInput sdl(input);
    sdl.MouseButton(SDL_BUTTON_LEFT, true, {10, 20});
    sdl.EndEvents();
    input.BeginFrame(1.0 / 60);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(10, 20));
    EXPECT_TRUE(input.GetMouseButton(0));

    // The mouse button is still held here, yet only the two fingers are counted: its touch gives
    // way to real ones.
    sdl.Finger(7, true, {300, 400});
    sdl.Finger(8, true, {500, 400});
    sdl.EndEvents();
    input.BeginFrame(1.0 / 60);
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(1).position, glm::vec2(500, 400));

    sdl.FingerUp(7);
    sdl.FingerUp(8);
    sdl.MouseButton(SDL_BUTTON_LEFT, false, {10, 20});
    sdl.EndEvents();
    // Two frames pass before the count, so a touch still listed in the frame in which it ends does
    // not matter.
    input.BeginFrame(1.0 / 60);
    input.BeginFrame(1.0 / 60);
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(SdlInputTest, RightAndMiddleButtonsKeepTheGamesNumbering) {
    Input input;
    SdlInput sdl(input);
    // SDL numbers the buttons left 1, middle 2, right 3; the game uses left 0, right 1, middle 2.
    sdl.MouseButton(SDL_BUTTON_RIGHT, true, {0, 0});
    sdl.MouseButton(SDL_BUTTON_MIDDLE, true, {0, 0});
    EXPECT_TRUE(input.GetMouseButton(1));
    EXPECT_TRUE(input.GetMouseButton(2));
    EXPECT_FALSE(input.GetMouseButton(0));
}

}  // namespace
}  // namespace bd
