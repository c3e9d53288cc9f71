#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/LightChoice.h"

namespace bd {
namespace {

LampLight Lamp(float x, float range = 10.f) {
    LampLight l;
    l.position = {x, 0, 0};
    l.range = range;
    l.color = glm::vec3(1.f);
    return l;
}

// The view is lit by the lamps whose light reaches nearest the eye; the last chosen ones fade
// in as they draw ahead of the first one left out, so none switches on at once.
TEST(LightChoice, TheLampsReachingNearestTheEyeAreChosenAndTheMarginalOnesFadeIn) {
    std::vector<LampLight> lamps;
    for (int i = 9; i >= 0; --i) lamps.push_back(Lamp(10.f * static_cast<float>(i)));
    lamps.push_back(Lamp(200.f, 215.f));  // far away, but its light reaches past the eye
    const auto chosen = ChooseLights(lamps, {0, 0, 0}, 4);
    ASSERT_EQ(chosen.size(), 4u);
    EXPECT_EQ(chosen[0].position.x, 200.f);
    EXPECT_EQ(chosen[1].position.x, 0.f);
    EXPECT_EQ(chosen[2].position.x, 10.f);
    EXPECT_EQ(chosen[3].position.x, 20.f);
    // The first left out reaches 10 m nearer than the last chosen: that one is at 10 / 12.
    EXPECT_FLOAT_EQ(chosen[3].color.r, 10.f / 12.f);
    EXPECT_FLOAT_EQ(chosen[1].color.r, 1.f);
}

TEST(LightChoice, LampsWithoutReachOrPlaceAreSkippedAndFewLampsAreAllKept) {
    std::vector<LampLight> lamps{Lamp(5.f),      Lamp(6.f, 0.f), Lamp(7.f, -3.f),
                                 Lamp(8.f, NAN), Lamp(NAN),      Lamp(INFINITY)};
    const auto chosen = ChooseLights(lamps, {0, 0, 0}, 8);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].position.x, 5.f);
    EXPECT_FLOAT_EQ(chosen[0].color.r, 1.f);  // nothing left out: no fading
    EXPECT_TRUE(ChooseLights(lamps, {0, 0, 0}, 0).empty());
    EXPECT_TRUE(ChooseLights(lamps, {0, 0, 0}, -1).empty());
}

}  // namespace
}  // namespace bd
