#pragma once

#include "flow/levels/LevelGroupLoader.h"

namespace bd {

// Shows the city-parking level group stored under "LevelIDCITY" and selects its
// behaviour preset: the drift handling for the drift area, level 12, the normal one otherwise.
class LevelLoaderCityParking : public LevelGroupLoader {
    BD_COMPONENT(LevelLoaderCityParking)
  public:
    // Runs before the groups' own objects wake, so only the stored group's contents start.
    void Awake() override;
    void CityParking();
    void DriftMode();
    void Describe(Describer& d) override;
};

}  // namespace bd
