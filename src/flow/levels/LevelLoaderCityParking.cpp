#include "flow/levels/LevelLoaderCityParking.h"

namespace bd {

// CityParking shows the stored group itself, so it is shown (and a missing one logged) once.
void LevelLoaderCityParking::Awake() {
    HideAll();
    CityParking();
}

void LevelLoaderCityParking::CityParking() { ShowCityParking(); }

void LevelLoaderCityParking::DriftMode() { SelectPreset(kDriftPreset); }

void LevelLoaderCityParking::Describe(Describer& d) {
    LevelGroupLoader::Describe(d);
    d.Op("CityParking", [this] { CityParking(); });
    d.Op("DriftMode", [this] { DriftMode(); });
}

}  // namespace bd
