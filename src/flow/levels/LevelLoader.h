#pragma once

#include "flow/levels/LevelGroupLoader.h"

namespace bd {

// Shows the parking or stunt level group stored under "LevelID".
class LevelLoader : public LevelGroupLoader {
    BD_COMPONENT(LevelLoader)
  public:
    // Runs before the groups' own objects wake, so only the stored group's contents start.
    void Awake() override;
    void DriftMode();
    // Shows the stored city-parking group too, without hiding the others.
    void CityParking();
    void Describe(Describer& d) override;
};

}  // namespace bd
