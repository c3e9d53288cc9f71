/*
 * Reads the player car's dashboard speed every frame and writes it as text in whole km/h, and
 * switches the reverse sign with the input's reverse gear.
 */
#include "play/input/SpeedReadout.h"

#include <cmath>
#include <string>

#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleLayer.h"
#include "play/input/InputSystem.h"

namespace bd {

void SpeedReadout::Update() {
    if (!car_ || !car_->IsActiveAndEnabled()) car_.Reset(ActivePlayerVehicle(scene()));
    const float kmh = DashboardSpeedKmh(car_.get());
    // Negative or non-finite speeds count as 0, and the cap before rounding keeps the result
    // within range: 62.5 gives 63, 20000 gives 9999.
    long whole = std::isfinite(kmh) && kmh > 0.f ? std::lround(std::min(kmh, 9999.f)) : 0;
    // The text changes only when the whole number does.
    if (speedText && whole != shown_) {
        speedText->text = std::to_string(whole) + " km/h";
        shown_ = whole;
    }
    if (reverseSign) reverseSign->SetActive(inputSystem && inputSystem->reversing);
}

void SpeedReadout::Describe(Describer& d) {
    d.Field("speedText", speedText);
    d.Field("reverseSign", reverseSign);
    d.Field("inputSystem", inputSystem);
}

}  // namespace bd
