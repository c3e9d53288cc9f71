#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace bd {

class GameObject;
class MoneyCounter;
class NoticeWindow;
class Text;
class VehicleController;

// The garage's car chooser: shows one car at a time on its stand, steps through cars 0 to 8
// and on through the owned cars above them (the shop sells cars up to 15), sells the shown car
// for money and leaves the garage with it as the chosen car ("CarID"). What it refuses it
// explains in its notice.
class VehicleSelect : public Component {
    BD_COMPONENT(VehicleSelect)
  public:
    static constexpr std::int32_t kLastCar = 8;  // the last car the arrows reach unowned

    GameObject* HomePanel = nullptr;
    std::vector<VehicleController*> cars;  // the vehicle package's car controllers
    GameObject* point = nullptr;
    std::vector<std::int32_t> Values;  // money price by car number
    std::vector<std::int32_t> ValuesAds;
    GameObject* Lock = nullptr;
    GameObject* Shop = nullptr;
    GameObject* Buy = nullptr;
    std::int32_t ID = 0;
    Text* vehiclePriceText = nullptr;
    Text* vehiclePriceTextButton = nullptr;
    Text* vehicleAdsPriceText = nullptr;
    GameObject* Loading = nullptr;
    GameObject* NoCoins = nullptr;
    std::string levelName = "Day_Scene";
    MoneyCounter* tMoney = nullptr;
    std::int32_t OpenedCars = 0;
    GameObject* Promo1 = nullptr;
    std::int32_t NoCoinsValue = 0;
    GameObject* NextArrow = nullptr;
    GameObject* PrevArrow = nullptr;
    GameObject* ChosenMark = nullptr;      // on the car last driven out of the garage
    NoticeWindow* LockedNotice = nullptr;  // why a way out is closed and what opens it
    std::string cityLockedReason;          // its words while the city is not bought
    Text* CarNameText = nullptr;           // the shown car's name
    std::vector<std::string> CarNames;     // by car number

    void Start() override;
    void LateUpdate() override;

    void NextCar();
    void PrevCar();
    void BuyCar();
    void SelectCar();
    void LoadLevelsScene();
    void LoadCityScene();
    void buyFromShop();
    void GoToCustomize(GameObject* target);
    void PromoCarBuy() {}
    void ActivateArrows();
    void DeActivateArrows();
    // Waits one second `seconds` times, then shows both arrows.
    Routine Countdown(int seconds);

    // "Car" + n holds 3.
    bool IsOwned(std::int32_t car) const;
    // Values has an entry for the car.
    bool HasPrice(std::int32_t car) const;
    // Car 8, or the highest owned car above it.
    std::int32_t LastReachableCar() const;

    void Describe(Describer& d) override;

  private:
    // The car an arrow leads to from `car` (`step` +1 or -1): the neighbour up to car 8, owned
    // cars only above it; `car` itself at the end of the row.
    std::int32_t StepFrom(std::int32_t car, int step) const;
    // "LastCarDriven" when it names an owned car, else -1.
    std::int32_t LastDriven() const;
    void ShowStoredCar();
    void ShowOwnership();
    void ShowPrice();
    // The not-enough-money panel with what the shown car costs more than the wallet holds.
    void ShowMissingMoney(std::int32_t price);
    void LockArrowsForASecond();
    void LeaveWithShownCar(const std::string& sceneName);
    void LoadInBackground(const std::string& sceneName);
};

}  // namespace bd
