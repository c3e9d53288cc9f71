/*
 * Moves the strip of tiles through one spin and then asks the wheel to pay. StartSpin takes a
 * ticket, locks the wheel, picks a curve and a distance, and starts SpinNow, which places the
 * strip frame by frame and ends in RewardPlayer. Start has to record the resting position first,
 * because each frame's position is worked out from it and not from the frame before.
 */
#include "rewards/spin/AnimationList.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "rewards/spin/SpinManager.h"

namespace bd {

void AnimationList::Start() { startPosition = gameObject().WorldPosition(); }

float AnimationList::Travel(int a, float unitXSize, float tileSizeX, std::int32_t laps) {
    // With a = 3, a tile width of 7.5, a strip of 60 and 2 laps the travel is 12.5 * 3 + 60 * 2 =
    // 157.5.
    return (unitXSize + 5.f) * static_cast<float>(a) + tileSizeX * static_cast<float>(laps);
}

void AnimationList::StartSpin() {
    SpinManager* manager = SpinManager::Instance(scene());
    // These checks come before the ticket is taken, so a press during a spin costs nothing.
    if (!manager || manager->IsSpinning() || !IsActiveAndEnabled()) return;
    if (!manager->TakeTicket()) {
        manager->OnClickSpin();
        return;
    }
    manager->SetSpinning(true);
    if (!animCurves.empty()) {
        std::uniform_int_distribution<std::size_t> pickCurve(0, animCurves.size() - 1);
        animCurve = animCurves[pickCurve(random_)];
    }
    const int tiles = static_cast<int>(manager->rewarItem.size());
    // An empty tile list would give an upper bound of -1, which the distribution does not allow.
    std::uniform_int_distribution<int> pickStep(0, std::max(tiles - 1, 0));
    const float travel = Travel(pickStep(random_), manager->unitXSize, tileSizeX, manager->speed);
    StartRoutine("SpinNow", SpinNow(travel, kSpinSeconds));
}

Routine AnimationList::SpinNow(float travel, double duration) {
    for (double t = 0; t < duration; t += time().deltaTime) {
        const float travelled = travel * Evaluate(animCurve, static_cast<float>(t / duration));
        // Past one strip length the copy beside it has taken the strip's place: start over.
        newPosition = tileSizeX > 0 ? std::fmod(travelled, tileSizeX) : travelled;
        // fmod keeps the sign of the travel: -10 on a strip of 60 becomes 50.
        if (newPosition < 0) newPosition += tileSizeX;
        gameObject().SetWorldPosition(startPosition - glm::vec3(newPosition, 0.f, 0.f));
        co_await NextFrame{};
    }
    if (SpinManager* manager = SpinManager::Instance(scene())) manager->RewardPlayer();
}

void AnimationList::Describe(Describer& d) {
    d.Field("animCurves", animCurves);
    d.Field("animCurve", animCurve);
    d.Field("tileSizeX", tileSizeX);
    d.Field("newPosition", newPosition);
    d.Field("startPositionX", startPosition.x);
    d.Op("StartSpin", [this] { StartSpin(); });
}

}  // namespace bd
