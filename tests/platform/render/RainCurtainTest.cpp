#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/RainCurtain.h"

namespace bd {
namespace {

// The rain is a pattern fixed in the world: an eye that moves a little sees the same drops in
// the same places (a car drives through the rain, it does not carry it along), every drop stays
// within half a box of the eye, and the drops fall.
TEST(RainCurtain, DropsStayPutInTheWorldRoundAMovingEyeAndFall) {
    RainCurtain rain;
    const glm::vec3 half = rain.settings.box * 0.5f;
    const glm::vec3 eye{100.f, 3.f, -250.f};
    const glm::vec3 moved = eye + glm::vec3(0.f, 0.f, 2.f);
    int same = 0;
    for (std::size_t i = 0; i < 200; ++i) {
        const glm::vec3 a = rain.DropPosition(i, eye);
        const glm::vec3 b = rain.DropPosition(i, moved);
        EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(a - eye), half + 1e-3f)));
        same += glm::distance(a, b) < 1e-3f;
    }
    // Only the drops at the edge the eye moved away from turn up at the far side.
    EXPECT_GT(same, 170);

    std::vector<glm::vec3> before;
    for (std::size_t i = 0; i < 100; ++i) before.push_back(rain.DropPosition(i, eye));
    rain.Update(0.1f);
    int fell = 0;  // the others wrapped round to the top of the box meanwhile
    for (std::size_t i = 0; i < 100; ++i) {
        const glm::vec3 d = rain.DropPosition(i, eye) - before[i];
        fell += std::fabs(d.y + rain.settings.fallSpeed * 0.1f) < 1e-3f &&
                std::fabs(d.x - rain.settings.wind.x * 0.1f) < 1e-3f;
    }
    EXPECT_GT(fell, 90);
}

// Six vertices a drawn drop, each streak as long as asked and falling head first; none is
// drawn right at the eye, and a clock that does not advance leaves the rain as it was.
TEST(RainCurtain, EveryDrawnDropIsOneStreakAwayFromTheEye) {
    RainSettings s;
    s.drops = 300;
    RainCurtain rain(s);
    rain.Update(-1.f);
    rain.Update(NAN);
    EXPECT_EQ(rain.Time(), 0.f);
    std::vector<FxVertex> out;
    const glm::vec3 eye{0.f, 1.5f, 0.f};
    rain.BuildGeometry(out, eye);
    ASSERT_EQ(out.size() % 6, 0u);
    EXPECT_GT(out.size(), 6u * 250u);
    for (std::size_t k = 0; k < out.size(); k += 6) {
        const glm::vec3 head = (out[k].position + out[k + 1].position) * 0.5f;
        const glm::vec3 tail = (out[k + 2].position + out[k + 5].position) * 0.5f;
        EXPECT_NEAR(glm::distance(head, tail), s.streakLength, 1e-3f);
        EXPECT_LT(head.y, tail.y);  // falling head first
        EXPECT_GT(glm::distance(head, eye), 0.5f);
    }
}

}  // namespace
}  // namespace bd
