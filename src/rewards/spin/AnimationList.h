#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <random>
#include <vector>

#include "platform/Component.h"
#include "rewards/spin/Easing.h"

namespace bd {

// The wheel's moving strip. A spin picks a random easing curve and a random step a, travels
// (tile width + 5) x a plus `speed` whole strips to the left over two seconds, and leaves the
// prize to the tile that the pointer touched last.
class AnimationList : public Component {
    BD_COMPONENT(AnimationList)
  public:
    std::vector<Easing> animCurves;  // set with the scene
    Easing animCurve = Easing::OutCubic;
    float tileSizeX = 0;  // the length of one whole strip
    glm::vec3 startPosition{0.f};
    float newPosition = 0;  // the travel so far, wrapped into one strip length

    static constexpr double kSpinSeconds = 2.0;

    void Start() override;
    // Starts a spin with one spin ticket; without one it offers more spins. Does nothing while
    // a spin runs.
    void StartSpin();
    // The travel of step `a` with the wheel's tile width and extra laps.
    static float Travel(int a, float unitXSize, float tileSizeX, std::int32_t laps);
    Routine SpinNow(float travel, double duration);
    // Makes the random picks repeatable (tests).
    void Seed(std::uint32_t seed) { random_.seed(seed); }

    void Describe(Describer& d) override;

  private:
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace bd
