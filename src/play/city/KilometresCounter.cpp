/*
 * Integrates the car's speed into a stored distance. Awake finds the readings and shows the stored
 * total; after that each Update reads the store, adds one frame's distance, writes the sum back
 * and shows it. The engine button shares Update but does not depend on the readings.
 */
#include "play/city/KilometresCounter.h"

#include <cmath>

#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/DashboardReadings.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleLayer.h"
#include "progress/StoreKeys.h"

namespace bd {

void KilometresCounter::Awake() {
    Input = gameObject().GetComponent<DashboardReadings>();
    if (!Input) log().Write("Input Is Missing");
    ShowTotal(store().ReadFloat(keys::kTraveledKilometers));
}

void KilometresCounter::Update() {
    // Stands before the Input check so the button returns even without readings. With no active
    // car it stays hidden.
    if (StartButton && !StartButton->activeSelf())
        if (const PlayerVehicle* car = ActivePlayerVehicle(scene()); car && !car->engineOn)
            StartButton->SetActive(true);
    if (!Input) return;
    const float stored = store().ReadFloat(keys::kTraveledKilometers);
    // A broken stored total (not a number, infinite) starts again from 0.
    if (!loaded_ || stored != written_) total_ = std::isfinite(stored) ? stored : 0.0;
    loaded_ = true;
    const double speed = Input->speedKmh();
    // Speed is in km/h and time in seconds, hence 3600: 90 km/h over 0.02 s adds 0.0005 km. A
    // non-finite speed adds nothing.
    if (std::isfinite(speed)) total_ += speed * time().deltaTime / 3600.0;
    // The rounded value is remembered for the next frame's comparison, while total_ keeps the
    // digits that the float loses.
    written_ = static_cast<float>(total_);
    store().WriteFloat(keys::kTraveledKilometers, written_);
    ShowTotal(total_);
}

void KilometresCounter::ShowTotal(double km) {
    if (ClaimedDistance) ClaimedDistance->text = FormatFixed(km, 2);
}

void KilometresCounter::StartEngine() {
    if (PlayerVehicle* car = ActivePlayerVehicle(scene())) {
        if (car->engineOn)
            car->StopEngine();
        else
            car->StartEngine();
    }
    if (StartButton) StartButton->SetActive(false);
}

void KilometresCounter::Describe(Describer& d) {
    d.Field("ClaimedDistance", ClaimedDistance);
    d.Field("Input", Input);
    d.Field("StartButton", StartButton);
    d.Op("StartEngine", [this] { StartEngine(); });
}

}  // namespace bd
