/*
 * Drives Input by hand through its key, axis and finger setters and checks what can be read back
 * between frames. BeginFrame advances the axis ramps and works out the touch phases, so the order
 * of setter, BeginFrame and read matters throughout.
 */
#include <gtest/gtest.h>

#include "platform/Input.h"

namespace bd {
namespace {

TEST(Input, KeyEdgesLastOneFrame) {
    Input in;
    in.SetKey("space", true);
    in.BeginFrame(1.0 / 60);
    EXPECT_TRUE(in.GetKey("space"));
    EXPECT_TRUE(in.GetKeyDown("space"));
    in.EndFrame();
    in.BeginFrame(1.0 / 60);
    EXPECT_TRUE(in.GetKey("space"));
    EXPECT_FALSE(in.GetKeyDown("space"));
    in.SetKey("space", false);
    EXPECT_TRUE(in.GetKeyUp("space"));
    EXPECT_FALSE(in.GetKey("space"));
}

TEST(Input, KeyboardAxesRampUpSnapOnReversalAndOverridesWin) {
    Input in;
    in.SetKey("w", true);
    in.BeginFrame(0.1);
    EXPECT_NEAR(in.GetAxis("Vertical"), 0.3f, 1e-5);
    EXPECT_EQ(in.GetAxisRaw("Vertical"), 1.f);
    // The first step of 0.1 s gave 0.3; ten more would reach 3.3, so an exact 1 shows the clamp.
    for (int i = 0; i < 10; ++i) in.BeginFrame(0.1);
    EXPECT_EQ(in.GetAxis("Vertical"), 1.f);
    in.SetKey("w", false);
    in.SetKey("s", true);
    // Ramping down from 1 would give 0.7 here.
    in.BeginFrame(0.1);
    EXPECT_NEAR(in.GetAxis("Vertical"), -0.3f, 1e-5) << "reversing starts from zero";
    in.SetAxis("Vertical", 0.5f);
    EXPECT_EQ(in.GetAxis("Vertical"), 0.5f);
    in.ClearAxis("Vertical");
    // The override only hid the ramped value, which returns without another frame.
    EXPECT_NEAR(in.GetAxis("Vertical"), -0.3f, 1e-5);
}

TEST(Input, FingersGetPhasesAndMovement) {
    Input in;
    in.SetFingers({{10, 10}});
    in.BeginFrame(1.0 / 60);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    in.SetFingers({{15, 10}});
    in.BeginFrame(1.0 / 60);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, glm::vec2(5, 0));
    in.BeginFrame(1.0 / 60);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    in.SetFingers({});
    in.BeginFrame(1.0 / 60);
    // A lifted finger stays listed for one frame so its Ended phase can be read.
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    in.BeginFrame(1.0 / 60);
    EXPECT_EQ(in.touchCount(), 0);
}

}  // namespace
}  // namespace bd
