/*
 * Wakes by showing the one group stored for it; two operations bound for the scene select the
 * drift preset or add the city group on request.
 */
#include "flow/levels/LevelLoader.h"

#include "progress/StoreKeys.h"

namespace bd {

void LevelLoader::Awake() { ShowOnlyStored(keys::kLevelID); }

void LevelLoader::DriftMode() { SelectPreset(kDriftPreset); }

void LevelLoader::CityParking() { ShowCityParking(); }

void LevelLoader::Describe(Describer& d) {
    LevelGroupLoader::Describe(d);
    d.Op("DriftMode", [this] { DriftMode(); });
    d.Op("CityParking", [this] { CityParking(); });
}

}  // namespace bd
