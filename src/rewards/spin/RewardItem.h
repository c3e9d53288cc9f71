#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "platform/ui/Image.h"

namespace bd {

class Scene;

// What a tile of the wheel gives; also the index of its icon in SpinManager::rewardSprites.
enum class RewardType : std::int32_t { Coin = 0, Ticket = 1, Car = 2, Rim = 3 };
inline constexpr int kRewardTypeCount = 4;

// The description of one tile, set with the scene.
struct RewardItem {
    glm::vec4 itemBgColor{1.f, 1.f, 1.f, 1.f};
    std::int32_t amountOrID = 0;  // the amount, or the number of the car or rim type
    RewardType rewardType = RewardType::Coin;

    // The icon of the reward type, from the scene's single SpinManager (none without one).
    Sprite rewardSp(const Scene& scene) const;
};

}  // namespace bd
