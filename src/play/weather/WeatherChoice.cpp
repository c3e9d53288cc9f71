/*
 * Keeps no state of its own: the choosers write to the progress store and the queries read it
 * back, so the garage and DrivingWeather work from the same two numbers.
 */
#include "play/weather/WeatherChoice.h"

#include "platform/store/ProgressStore.h"
#include "progress/StoreKeys.h"

namespace bd {

void WeatherChoice::ChooseWeather(int weather) {
    store().WriteInt(keys::kWeather, weather == keys::kRainy ? keys::kRainy : 0);
}

void WeatherChoice::ChooseTimeOfDay(int time) {
    store().WriteInt(keys::kTimeOfDay, time == keys::kNight ? keys::kNight : 0);
}

// Tests for equality, not for non-zero, as DrivingWeather does: a stored 2 is not rainy.
bool WeatherChoice::Rainy() const { return store().ReadInt(keys::kWeather) == keys::kRainy; }
bool WeatherChoice::Night() const { return store().ReadInt(keys::kTimeOfDay) == keys::kNight; }

void WeatherChoice::Describe(Describer& d) {
    d.Property("rainy", [this] { return Value(Rainy()); });
    d.Property("night", [this] { return Value(Night()); });
    d.Op("ChooseWeather", [this](int w) { ChooseWeather(w); });
    d.Op("ChooseTimeOfDay", [this](int t) { ChooseTimeOfDay(t); });
}

}  // namespace bd
