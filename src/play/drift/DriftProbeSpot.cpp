#include "play/drift/DriftProbeSpot.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleLayer.h"

namespace bd {

void DriftProbeSpot::Start() { Mount(); }

// Only until the car is there; a car spawned later in the scene is picked up then.
void DriftProbeSpot::Update() {
    if (!mounted_) Mount();
}

void DriftProbeSpot::Mount() {
    PlayerVehicle* car = ActivePlayerVehicle(scene());
    if (!car) return;
    gameObject().SetParent(&car->gameObject());
    gameObject().transform.position = {0.f, std::isfinite(height) ? height : 1.f, 0.f};
    gameObject().transform.rotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    mounted_ = true;
}

void DriftProbeSpot::Describe(Describer& d) { d.Field("height", height); }

}  // namespace bd
