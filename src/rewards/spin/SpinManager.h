#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/services/GameClock.h"
#include "platform/ui/Widget.h"
#include "progress/StoreKeys.h"
#include "rewards/spin/RewardItem.h"

namespace bd {

class AnimationList;
class Button;
class Image;
class MoneyCounter;
class SoundSource;
class SpinPart;
class SpinPointer;
class Text;

// The spin wheel's panel: builds the strip of tiles, keeps the 23-hour timer in "TIMER_KEY",
// plays the pointer's clicks, pays and shows the prize. A spin takes one spin ticket of the
// player data record; a ticket costs `spinPrice` money. When the panel is shown 23 hours or more
// after its stamp it closes at once, restarts the 23 hours and gives a free spin ticket.
class SpinManager : public Component {
    BD_COMPONENT(SpinManager)
  public:
    static constexpr std::string_view TIMER_KEY = keys::kTimer;
    static constexpr EpochSeconds nextFreeTurn = 23 * 3600;

    std::int32_t speed = 0;
    std::vector<RewardItem> rewarItem = std::vector<RewardItem>(8);
    std::array<Sprite, kRewardTypeCount> rewardSprites{};
    std::array<Sprite, 2> pointSprite{};  // the pointer at rest and while touching a tile
    GameObject* getMoreSpins = nullptr;
    std::vector<Button*> btns;  // not interactable while a spin runs
    GameObject* particleAnim = nullptr;
    AnimationList* listAnim = nullptr;
    std::string pointHitSound = "click";
    GameObject* chunksParent = nullptr;
    // The tile template: makes one tile under the parent it is given.
    std::function<SpinPart*(Scene&, GameObject* parent)> spinPartTemplate;
    float unitXSize = 7.5f;
    std::vector<SoundSource*> clickPlayers;  // five, made at set-up
    std::vector<SpinPart*> chunkSlices;
    GameObject* obj2 = nullptr;
    SpinPart* currentReward = nullptr;
    EpochSeconds remainingTime = 0;  // seconds, computed when the panel is shown
    EpochSeconds timeStamp = 0;

    // What the prizes are paid with and how the panel shows them.
    MoneyCounter* moneyCounter = nullptr;
    std::int32_t spinPrice = 300;
    std::vector<std::int32_t> carPrices;  // the garage's money price by car number
    std::vector<std::string> carNames;    // by car number
    std::int32_t rimCount = 0;            // rim types a car can wear
    std::array<std::string, kRewardTypeCount> rewardCaptions{"$", "SPIN", "CAR", "RIM"};
    SpinPointer* pointer = nullptr;
    UiRect stripWindow;  // where the tiles show; the pointer stands over its middle
    float pixelsPerUnit = 16.f;
    Text* ticketsText = nullptr;
    Text* timerText = nullptr;
    Text* resultText = nullptr;
    GameObject* notEnoughPanel = nullptr;
    Text* notEnoughText = nullptr;
    GameObject* freeSpinWindow = nullptr;

    // The scene's single wheel, hidden or shown; null without one.
    static SpinManager* Instance(const Scene& scene);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Builds the tiles once; the scene calls it while it builds, or the wheel does at creation.
    void SetupSpinWheel();
    void ResetSpin();
    void PlayHitClip();
    void RewardPlayer();
    void OnClickSpin();
    void OnClickBuySpin();
    void OnClickBack();
    void SetActive(bool v);
    void HitStart(Image* sp);
    void HitEnd(Image* sp);
    // Buys one spin ticket for `spinPrice`, or shows how much money is missing.
    void BuySpin();

    void SetSpinning(bool on);
    bool IsSpinning() const { return spinning_; }
    std::int32_t Tickets() const;
    // Uses one spin ticket; false when there is none.
    bool TakeTicket();
    const std::string& CaptionOf(RewardType type) const;

    // Where a tile shows on the canvas: its middle, and the part of it inside the window
    // (offsets from the canvas centre).
    struct TilePlace {
        float centre = 0;
        float visibleCentre = 0;
        float visibleWidth = 0;
        bool middleInside = false;
    };
    TilePlace PlaceOf(const SpinPart& tile) const;

    void Describe(Describer& d) override;

  private:
    void PayPrize(const SpinPart& prize);
    void AddTickets(std::int32_t count);
    bool ValidCar(std::int32_t car) const;
    std::string CarName(std::int32_t car) const;
    void Say(const std::string& text);

    bool setUp_ = false;
    bool spinning_ = false;
};

}  // namespace bd
