/*
 * Puts the DrivingWeather component on a new object of the same name.
 */
#include "scenes/driving/WeatherSite.h"

#include "play/weather/DrivingWeather.h"

namespace bd {

void AddDrivingWeather(Scene& s) {
    s.CreateObject("DrivingWeather")->AddComponent<DrivingWeather>();
}

}  // namespace bd
