#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "rewards/spin/RewardItem.h"

namespace bd {

class EndRewardObject;
class Image;
class SpinManager;
class Text;

// One tile of the wheel's strip. Its object carries a 2D trigger area: when the wheel's
// pointer enters it, this tile becomes the wheel's current reward. Its widgets follow the
// tile's place along the strip and are trimmed to the strip's window.
class SpinPart : public Component {
    BD_COMPONENT(SpinPart)
  public:
    Image* spRend = nullptr;
    Image* iconSpRend = nullptr;
    Text* valueText = nullptr;
    Text* captionText = nullptr;  // what the number means: "$", "SPIN", "CAR", "RIM"
    EndRewardObject* endRewardObj = nullptr;
    RewardType rewardType = RewardType::Coin;
    SpinManager* manager = nullptr;  // set by the wheel that made the tile

    std::int32_t rewardC() const { return amount_; }
    // Stores the amount and writes it into the tile's text.
    void SetRewardC(std::int32_t amount);

    void SetValues(const RewardItem& item, float position);
    void SetType_Count(const RewardItem& item);
    void SetPosition(float x);

    void LateUpdate() override;
    void OnTriggerEnter2D(GameObject& other) override;
    void Describe(Describer& d) override;

  private:
    std::int32_t amount_ = 0;
};

}  // namespace bd
